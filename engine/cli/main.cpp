// vorlix-ocr-engine: the engine for scripts and benchmarks.
//   vorlix-ocr-engine languages
//   vorlix-ocr-engine recognize --lang L1,L2 --format txt|html|pdf|rtf|docx|odt --out FILE [options] IMAGE...
// Exit codes: 0 success, 1 engine failure (code and text on stderr), 2 usage error.

#include "engine/Engine.h"
#include "engine/LayoutRules.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <map>

using namespace vorlix::engine;

namespace {

// One shared stream on stderr; each message flushes it so output is not held back before the
// process exits.
QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

const char Usage[] =
    "Usage:\n"
    "  vorlix-ocr-engine languages\n"
    "  vorlix-ocr-engine recognize --lang NAMES --format txt|html|pdf|rtf|docx|odt --out FILE\n"
    "      [--layout exact|paragraphs|fonts|flexible]\n"
    "      [--image-mode text-only|text-with-pictures|image-on-text|text-on-image|image-only]\n"
    "      [--keep-lines] [--no-links] [--no-running-titles] [--no-colors] [--highlight-errors]\n"
    "      [--no-alphabet-correction]\n"
    "      [--owner-password P] [--user-password U]\n"
    "      [--permissions print,modify,extract,annotate,fill-forms,assemble] [--jobs N] IMAGE...\n";

// Prints the problem and the full usage text, and returns exit code 2 as the header comment
// promises.
int usage(const QString& problem)
{
    err() << "vorlix-ocr-engine: " << problem << "\n" << Usage;
    err().flush();
    return 2;
}

// Prints the code as eight lowercase hex digits (e.g. 26 becomes 0x0000001a) with its name and the
// engine's last error text, then returns exit code 1.
int engineFailure(Result code)
{
    err() << "vorlix-ocr-engine: error 0x" << QString::number(code, 16).rightJustified(8, QLatin1Char('0')) << " ("
          << resultName(code) << "): " << Engine::lastErrorText() << "\n";
    err().flush();
    return 1;
}

// Page warnings (a turned page, a page without text) go to stderr.
class WarningPrinter : public DocumentEvents
{
public:
    // Page indices are 0-based, so the first page is reported as page 1.
    void onWarning(int index, const Warning& warning, bool&) override
    {
        err() << "vorlix-ocr-engine: warning: page " << index + 1 << ": " << warning.text << "\n";
        err().flush();
    }
};

// Defaults: flexible layout, image-on-text mode, with links, running titles, colours and alphabet
// correction on. jobs stays 0 unless --jobs gives a number of at least 1, and images collects
// every argument that is not an option.
struct Options
{
    QString languages;
    QString format;
    QString out;
    QString layout = QStringLiteral("flexible");
    QString imageMode = QStringLiteral("image-on-text");
    bool keepLines = false;
    bool links = true;
    bool runningTitles = true;
    bool colors = true;
    bool highlightErrors = false;
    bool correctAlphabets = true;
    QString ownerPassword;
    QString userPassword;
    QStringList permissions;
    int jobs = 0;
    QStringList images;
};

// Strips links from every character, the way the document-marks setting
// of the application does.
Result stripLinks(Document& doc)
{
    // Stops at the first failing page lookup or edit and returns its code.
    for (int pi = 0; pi < doc.pageCount(); ++pi) {
        Page* page = nullptr;
        if (Result r = doc.page(pi, page); failed(r))
            return r;
        for (Block& b : page->blocks())
            for (Paragraph& p : b.paragraphs()) {
                if (Result r = p.setHyperlink(0, p.length(), Hyperlink()); failed(r))
                    return r;
                CharFormat plain;
                if (Result r = p.setCharFormat(0, p.length(), plain, 0, charmask::Underline); failed(r))
                    return r;
            }
    }
    return result::Ok;
}

// Gives each character flagged suspicious the highlight format one at a time and sets its
// paragraph's review marks to 1; characters not flagged keep their format. Only a failing page
// lookup ends it early.
Result highlightSuspicious(Document& doc)
{
    CharFormat mark;
    mark.setHighlighted(true);
    mark.setHighlightColor(0x0000FF);
    for (int pi = 0; pi < doc.pageCount(); ++pi) {
        Page* page = nullptr;
        if (Result r = doc.page(pi, page); failed(r))
            return r;
        for (Block& b : page->blocks())
            for (Paragraph& p : b.paragraphs())
                for (int i = 0; i < p.length(); ++i)
                    if (p.formatAt(i).isSuspicious()) {
                        p.setCharFormat(i, 1, mark, charmask::HighlightColor, charmask::Highlighted);
                        p.format().setReviewMarks(1);
                    }
    }
    return result::Ok;
}

// Lists the engine's predefined languages on stdout, one per line as name, tab, category.
int languages()
{
    Engine engine;
    if (Result r = engine.initialize(); failed(r))
        return engineFailure(r);
    std::vector<Language> list;
    if (Result r = engine.predefinedLanguages(list); failed(r))
        return engineFailure(r);
    QTextStream out(stdout);
    for (const Language& l : list)
        out << l.name << '\t' << l.category << '\n';
    return 0;
}

// Every option is checked against the tables below before the engine starts, so a usage error
// (exit 2) never costs an initialisation. The images are then loaded, recognised, edited as asked
// and exported in the requested format.
int recognize(const Options& o)
{
    static const std::map<QString, int> formats = {
        {QStringLiteral("txt"), format::Text}, {QStringLiteral("html"), format::Html},
        {QStringLiteral("pdf"), format::Pdf},  {QStringLiteral("rtf"), format::Rtf},
        {QStringLiteral("docx"), format::Docx}, {QStringLiteral("odt"), format::Odt}};
    static const std::map<QString, LayoutMode> layouts = {
        {QStringLiteral("paragraphs"), LayoutMode::Paragraphs},
        {QStringLiteral("fonts"), LayoutMode::ParagraphsAndFonts},
        {QStringLiteral("flexible"), LayoutMode::Flexible},
        {QStringLiteral("exact"), LayoutMode::ExactCopy}};
    static const std::map<QString, int> pdfModes = {
        {QStringLiteral("text-only"), PdfExportParams::TextOnly},
        {QStringLiteral("text-with-pictures"), PdfExportParams::TextWithPictures},
        {QStringLiteral("image-on-text"), PdfExportParams::ImageOnText},
        {QStringLiteral("text-on-image"), PdfExportParams::TextOnImage},
        {QStringLiteral("image-only"), PdfExportParams::ImageOnly}};
    static const QStringList permissionNames = {QStringLiteral("print"), QStringLiteral("modify"),
                                                QStringLiteral("extract"), QStringLiteral("annotate"),
                                                QStringLiteral("fill-forms"), QStringLiteral("assemble")};

    if (o.languages.isEmpty())
        return usage(QStringLiteral("--lang is required"));
    if (!formats.count(o.format))
        return usage(QStringLiteral("--format must be one of txt, html, pdf, rtf, docx, odt"));
    if (o.out.isEmpty())
        return usage(QStringLiteral("--out is required"));
    if (!layouts.count(o.layout))
        return usage(QStringLiteral("unknown --layout \"%1\"").arg(o.layout));
    if (!pdfModes.count(o.imageMode))
        return usage(QStringLiteral("unknown --image-mode \"%1\"").arg(o.imageMode));
    for (const QString& p : o.permissions)
        if (!permissionNames.contains(p))
            return usage(QStringLiteral("unknown permission \"%1\"").arg(p));
    if (o.images.isEmpty())
        return usage(QStringLiteral("no image files given"));

    Engine engine;
    if (Result r = engine.initialize(); failed(r))
        return engineFailure(r);
    std::unique_ptr<Document> doc;
    if (Result r = engine.createDocument(doc); failed(r))
        return engineFailure(r);
    // Images are added in command-line order, and the first one that fails stops the run.
    for (const QString& image : o.images)
        if (Result r = doc->addImageFile(image); failed(r))
            return engineFailure(r);
    ProcessingParams params;
    params.setLanguages(o.languages);
    params.setJobs(o.jobs);
    params.setCorrectAlphabets(o.correctAlphabets);
    WarningPrinter warnings;
    if (Result r = doc->process(params, &warnings); failed(r))
        return engineFailure(r);
    // Link stripping and highlighting edit the document itself before export, so every output
    // format sees them.
    if (!o.links)
        if (Result r = stripLinks(*doc); failed(r))
            return engineFailure(r);
    if (o.highlightErrors)
        if (Result r = highlightSuspicious(*doc); failed(r))
            return engineFailure(r);

    const int code = formats.at(o.format);
    // Only text-only turns pictures off; the HTML and RTF-family branches read this, while PDF
    // takes the mode itself.
    const bool pictures = o.imageMode != QLatin1String("text-only");
    Result r = result::Ok;
    if (code == format::Html) {
        HtmlExportParams p;
        LayoutRules::apply(layouts.at(o.layout), p);
        p.setKeepLines(o.keepLines);
        p.setWriteRunningTitles(o.runningTitles);
        p.setKeepColors(o.colors);
        p.setWritePictures(pictures);
        r = doc->exportToFile(o.out, code, p);
    } else if (code == format::Text) {
        TextExportParams p;
        LayoutRules::apply(layouts.at(o.layout), p);
        // Keeping the printed lines means not joining them, so --keep-lines turns joining off.
        p.setJoinLines(!o.keepLines);
        p.setWriteRunningTitles(o.runningTitles);
        r = doc->exportToFile(o.out, code, p);
    } else if (code == format::Pdf) {
        PdfExportParams p;
        // The PDF branch does not read --layout; its look comes from the image mode alone.
        p.setMode(pdfModes.at(o.imageMode));
        p.setWriteLinks(o.links);
        p.setWriteRunningTitles(o.runningTitles);
        p.setDropColors(o.colors ? 0 : 1);
        p.setHighlightSuspicious(o.highlightErrors);
        // Permissions alone ask for protection too (empty passwords are valid);
        // without it they would be dropped without a word.
        p.setEncrypt(!o.ownerPassword.isEmpty() || !o.userPassword.isEmpty() || !o.permissions.isEmpty());
        p.setOwnerPassword(o.ownerPassword);
        p.setUserPassword(o.userPassword);
        // One name covers two rights: print grants both plain and high-quality printing, and
        // extract grants both extraction and extraction for accessibility.
        p.setAllowPrint(o.permissions.contains(QStringLiteral("print")));
        p.setAllowPrintHighQuality(o.permissions.contains(QStringLiteral("print")));
        p.setAllowModify(o.permissions.contains(QStringLiteral("modify")));
        p.setAllowExtract(o.permissions.contains(QStringLiteral("extract")));
        p.setAllowExtractForAccessibility(o.permissions.contains(QStringLiteral("extract")));
        p.setAllowAnnotate(o.permissions.contains(QStringLiteral("annotate")));
        p.setAllowFillForms(o.permissions.contains(QStringLiteral("fill-forms")));
        p.setAllowAssemble(o.permissions.contains(QStringLiteral("assemble")));
        r = doc->exportToFile(o.out, code, p);
    } else {
        // The remaining codes (rtf, docx and odt) all take RtfExportParams and differ only in the
        // format code passed to the export.
        RtfExportParams p;
        LayoutRules::apply(layouts.at(o.layout), p);
        p.setKeepLines(o.keepLines);
        p.setWriteRunningTitles(o.runningTitles);
        p.setKeepColors(o.colors);
        p.setColorRetention(o.colors ? 3 : 0);
        p.setWritePictures(pictures);
        p.setHighlightSuspicious(o.highlightErrors);
        r = doc->exportToFile(o.out, code, p);
    }
    if (failed(r))
        return engineFailure(r);
    return 0;
}

} // namespace

// Only the first argument is read as a command, so --help works only there. After recognize,
// options and image paths may come in any order, and a repeated option that takes a value keeps
// its last value.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage(QStringLiteral("no command given"));
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        QTextStream(stdout) << Usage;
        return 0;
    }
    if (command == QLatin1String("languages")) {
        if (!args.isEmpty())
            return usage(QStringLiteral("\"languages\" takes no arguments"));
        return languages();
    }
    if (command != QLatin1String("recognize"))
        return usage(QStringLiteral("unknown command \"%1\"").arg(command));

    Options o;
    // Consumes the argument after the option by advancing i, so the loop skips it; it returns
    // false only when the option is last. A value is never checked, so "--out --lang" takes
    // "--lang" as the file name.
    auto value = [&](int& i, QString& target) {
        if (i + 1 >= args.size())
            return false;
        target = args[++i];
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        QString v;
        if (a == QLatin1String("--lang")) {
            if (!value(i, o.languages)) return usage(QStringLiteral("--lang needs a value"));
        } else if (a == QLatin1String("--format")) {
            if (!value(i, o.format)) return usage(QStringLiteral("--format needs a value"));
        } else if (a == QLatin1String("--out")) {
            if (!value(i, o.out)) return usage(QStringLiteral("--out needs a value"));
        } else if (a == QLatin1String("--layout")) {
            if (!value(i, o.layout)) return usage(QStringLiteral("--layout needs a value"));
        } else if (a == QLatin1String("--image-mode")) {
            if (!value(i, o.imageMode)) return usage(QStringLiteral("--image-mode needs a value"));
        } else if (a == QLatin1String("--owner-password")) {
            if (!value(i, o.ownerPassword)) return usage(QStringLiteral("--owner-password needs a value"));
        } else if (a == QLatin1String("--user-password")) {
            if (!value(i, o.userPassword)) return usage(QStringLiteral("--user-password needs a value"));
        } else if (a == QLatin1String("--permissions")) {
            if (!value(i, v)) return usage(QStringLiteral("--permissions needs a value"));
            // Empty items are skipped, so "print,,modify" gives two names; recognize checks each
            // against the known permissions.
            o.permissions = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == QLatin1String("--jobs")) {
            bool ok = false;
            // The comma expression stores the parsed number before testing it: "abc" fails the
            // conversion and "0" fails the bound, and both end in a usage error.
            if (!value(i, v) || (o.jobs = v.toInt(&ok), !ok) || o.jobs < 1)
                return usage(QStringLiteral("--jobs needs a positive number"));
        } else if (a == QLatin1String("--keep-lines")) {
            o.keepLines = true;
        } else if (a == QLatin1String("--no-links")) {
            o.links = false;
        } else if (a == QLatin1String("--no-running-titles")) {
            o.runningTitles = false;
        } else if (a == QLatin1String("--no-colors")) {
            o.colors = false;
        } else if (a == QLatin1String("--highlight-errors")) {
            o.highlightErrors = true;
        } else if (a == QLatin1String("--no-alphabet-correction")) {
            o.correctAlphabets = false;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("unknown option \"%1\"").arg(a));
        } else {
            o.images << a;
        }
    }
    return recognize(o);
}
