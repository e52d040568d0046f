/*
 * Draws test pages on a white 300 dpi canvas half an A4 page tall and records the exact text each
 * one prints. make lays out a running header and wrapped paragraphs, then gives each kind its own
 * trouble: a red line and a picture, a shaded panel, a quarter turn, a 2-degree tilt, or ink blots
 * over one word. all builds each kind once, and write saves them as PNG files. wordF1 scores
 * recognised text against a fixture's text by counting words.
 */
#include "FixturePages.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTransform>

#include <map>

namespace {

constexpr int Dpi = 300;
constexpr int Width = 2480; // A4 width at 300 dpi
constexpr int Height = 1750; // half an A4 page keeps recognition fast

const char* const EnglishBody[] = {
    "The survey team visited twelve northern villages during the spring season and recorded "
    "the condition of every bridge, road and water supply.",
    "Full reports are published at https://www.vorlix.org/reports and questions can be sent "
    "to survey@vorlix.org at any time.",
};

const char* const RussianBody[] = {
    "Экспедиция посетила двенадцать северных деревень весной и описала состояние каждого "
    "моста, дороги и колодца.",
    "Отчёты хранятся в архиве института, а копии передаются местным библиотекам и школам.",
};

const char* const RotatedBody[] = {
    "Winter storms closed the mountain pass for three weeks, so the second expedition "
    "travelled along the river valley instead.",
};

const char* const SkewedBody[] = {
    "Every measurement was checked twice by independent teams before the results were "
    "entered into the shared register.",
};

// The size is a parameter so the tilted page can get a canvas the size of its rotated image.
QImage blankPage(int w = Width, int h = Height)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return img;
}

QFont bodyFont()
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(50); // 12 pt at 300 dpi
    return f;
}

// Draws wrapped paragraphs from `top` within the margins; returns the next y.
int drawParagraphs(QPainter& p, const QStringList& paragraphs, int top, int left = 200, int right = Width - 200,
                   bool bold = false)
{
    QFont font = bodyFont();
    font.setBold(bold);
    p.setFont(font);
    const QFontMetrics fm(font);
    int y = top;
    for (const QString& text : paragraphs) {
        // The 2000-pixel box height only bounds the layout. The next y comes from the box the
        // wrapped text really used, plus a 60-pixel gap.
        const QRect box(left, y, right - left, 2000);
        const QRect used = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        y = used.bottom() + 60;
    }
    return y;
}

void drawHeader(QPainter& p)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(42);
    p.setFont(f);
    p.drawText(QRect(200, 80, Width - 400, 80), Qt::AlignLeft | Qt::AlignVCenter, FixturePages::header());
}

QStringList list(const char* const* items, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(items[i]);
    return out;
}

} // namespace

void FixturePages::choosePlatform()
{
    // The offscreen platform is chosen only when neither display variable is set and no platform
    // has been chosen already.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString FixturePages::header()
{
    return QStringLiteral("VORLIX FIELD NOTES");
}

QString FixturePages::smudgedWord()
{
    return QStringLiteral("harbour");
}

FixturePages::Fixture FixturePages::make(Kind kind)
{
    Fixture fx;
    fx.kind = kind;
    fx.header = header();
    QImage img = blankPage();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QStringList body;
    switch (kind) {
    case English: {
        fx.name = QStringLiteral("english");
        drawHeader(p);
        // Only the two body paragraphs. The red line is appended after it is drawn, so the
        // expected text keeps page order.
        body = list(EnglishBody, 2);
        int y = drawParagraphs(p, body, 300);
        p.setPen(QColor(200, 0, 0));
        const QString red = QStringLiteral("Red ink marks the urgent items.");
        // A bold line directly below the body; its returned y is the top of the picture.
        y = drawParagraphs(p, {red}, y, 200, Width - 200, true);
        p.setPen(Qt::black);
        body << red;
        // A picture: a gradient-filled drawing with a dark frame.
        QLinearGradient g(200, y, 900, y + 500);
        g.setColorAt(0, QColor(20, 60, 140));
        g.setColorAt(1, QColor(120, 30, 40));
        p.fillRect(QRect(200, y, 700, 500), g);
        p.setBrush(QColor(240, 200, 40));
        // A yellow circle inside the 700 × 500 gradient, spanning x 350 to 650 and y + 100 to y +
        // 400.
        p.drawEllipse(QRect(350, y + 100, 300, 300));
        break;
    }
    case Russian: {
        fx.name = QStringLiteral("russian");
        drawHeader(p);
        body = list(RussianBody, 2);
        // The second paragraph sits on a shaded panel, which is no picture.
        const int y = drawParagraphs(p, {body[0]}, 300);
        // Painted before the second paragraph so the text lies on top. It starts 30 pixels above
        // that paragraph and is 260 pixels tall.
        p.fillRect(QRect(160, y - 30, Width - 320, 260), QColor(185, 185, 185));
        drawParagraphs(p, {body[1]}, y);
        break;
    }
    case Rotated: {
        fx.name = QStringLiteral("rotated");
        drawHeader(p);
        body = list(RotatedBody, 1);
        drawParagraphs(p, body, 300);
        // The painter is ended before img is replaced by its turned copy. The quarter turn makes
        // the page 1750 wide and 2480 tall.
        p.end();
        img = img.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
        break;
    }
    case Skewed: {
        fx.name = QStringLiteral("skewed");
        drawHeader(p);
        body = list(SkewedBody, 1);
        drawParagraphs(p, body, 300);
        p.end();
        // The 2-degree turn gives a slightly larger image, which is drawn onto a white page of
        // that size to fill the area around the turned page.
        QImage turned = img.transformed(QTransform().rotate(2), Qt::SmoothTransformation);
        QImage out = blankPage(turned.width(), turned.height());
        QPainter q(&out);
        q.drawImage(0, 0, turned);
        q.end();
        img = out;
        break;
    }
    case Smudged: {
        fx.name = QStringLiteral("smudged");
        drawHeader(p);
        const QString line = QStringLiteral("The boats returned to the %1 before the evening tide.").arg(smudgedWord());
        body << line;
        drawParagraphs(p, body, 300);
        // Ink blots over the word.
        const QFontMetrics fm(bodyFont());
        // Measured with the same font, 200-pixel left margin and 300-pixel top that drawParagraphs
        // uses for the line.
        const int x = 200 + fm.horizontalAdvance(QStringLiteral("The boats returned to the "));
        const int w = fm.horizontalAdvance(smudgedWord());
        // The fixed seed gives the same blots on every run.
        QRandomGenerator rng(4);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            // Alpha runs from 60 to 179, centres fall anywhere across the word's width and 305 to
            // 359 pixels down, and radii are 2 to 6 pixels.
            p.setBrush(QColor(0, 0, 0, 60 + int(rng.bounded(120))));
            const int bx = x + int(rng.bounded(w));
            const int by = 300 + 5 + int(rng.bounded(55));
            const int r = 2 + int(rng.bounded(5));
            p.drawEllipse(QPoint(bx, by), r, r);
        }
        break;
    }
    }
    // Rotated and Skewed have already ended the painter; for the other kinds it is ended here.
    if (p.isActive())
        p.end();
    // Set again after drawing so the transformed pages also carry 300 dpi.
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    fx.image = img;
    // The header line first, then one line per body paragraph, in page order.
    fx.text = header() + QLatin1Char('\n') + body.join(QLatin1Char('\n'));
    return fx;
}

std::vector<FixturePages::Fixture> FixturePages::all()
{
    return {make(English), make(Russian), make(Rotated), make(Skewed), make(Smudged)};
}

QStringList FixturePages::write(const std::vector<Fixture>& pages, const QString& folder)
{
    // Creates the folder along with any missing parents. Each page is saved under its name plus
    // .png, and paths come back in input order.
    QDir().mkpath(folder);
    QStringList paths;
    for (const Fixture& f : pages) {
        const QString path = QDir(folder).filePath(f.name + QStringLiteral(".png"));
        f.image.save(path, "PNG");
        paths << path;
    }
    return paths;
}

double FixturePages::wordF1(const QString& expected, const QString& recognised)
{
    auto words = [](const QString& text) {
        std::map<QString, int> bag;
        static const QRegularExpression split(QStringLiteral("\\s+"));
        // Strips leading characters other than word characters and @, and trailing ones other than
        // word characters and /, so "bridge," becomes "bridge".
        static const QRegularExpression edge(QStringLiteral("^[^\\w@]+|[^\\w/]+$"),
                                             QRegularExpression::UseUnicodePropertiesOption);
        for (QString w : text.split(split, Qt::SkipEmptyParts)) {
            w = w.toLower().remove(edge);
            if (!w.isEmpty())
                ++bag[w];
        }
        return bag;
    };
    const auto a = words(expected), b = words(recognised);
    int common = 0, na = 0, nb = 0;
    for (const auto& [w, n] : a) {
        na += n;
        auto it = b.find(w);
        if (it != b.end())
            common += std::min(n, it->second);
    }
    for (const auto& [w, n] : b)
        nb += n;
    // When a side is empty, two empty texts score 1 and a single empty text scores 0.
    if (na == 0 || nb == 0)
        return na == nb ? 1.0 : 0.0;
    const double precision = double(common) / nb, recall = double(common) / na;
    // For example, with 4 expected words, 5 recognised and 3 in common, precision is 0.6 and
    // recall 0.75, so F1 = 0.9 / 1.35 ≈ 0.667.
    return precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0.0;
}
