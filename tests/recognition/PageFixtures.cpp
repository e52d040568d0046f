/*
 * Draws three small recognition pages in memory and keeps the lower-case words each page should
 * yield. Each page is a white 1800 × 760 pixel sheet at 300 dpi with three black serif lines.
 * blankPage, bodyFont and drawLines are shared by the three page builders. englishWithLink also
 * scatters seeded grey blots over one word, so every run draws the same image. writeAll saves the
 * pages as PNG files in the same order that wordsOfPage numbers them, and foundFraction scores a
 * recognised text against those words.
 */
#include "PageFixtures.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int Dpi = 300;
constexpr int Width = 1800;
constexpr int Height = 760;
constexpr int Margin = 120;

QImage blankPage()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 300 / 0.0254 = 11811.02, which rounds to 11811 dots per metre on both axes.
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return image;
}

QFont bodyFont()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(50); // 12 pt at 300 dpi
    return font;
}

// Draws the lines from `top`, one below the other; returns the y of each line.
QList<int> drawLines(QPainter &painter, const QStringList &lines, int top)
{
    painter.setFont(bodyFont());
    painter.setPen(Qt::black);
    // Metrics come from the font set on the painter, so the line height matches what is drawn.
    const QFontMetrics metrics(painter.font());
    QList<int> tops;
    int y = top;
    for (const QString &line : lines) {
        // The top of each line is recorded before drawing. englishWithLink uses the third top to
        // place its blots.
        tops << y;
        painter.drawText(QRect(Margin, y, Width - 2 * Margin, metrics.height()), Qt::AlignLeft | Qt::AlignTop, line);
        // The line pitch is the font height plus 30 pixels, so lines never touch. With three
        // lines, the page needs 100 + 3 × (height + 30) pixels, well within 760.
        y += metrics.height() + 30;
    }
    return tops;
}

const char *const BlottedWord = "harbour";

} // namespace

QImage PageFixtures::englishWithLink()
{
    QImage image = blankPage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString blottedLine = QStringLiteral("The boats returned to the %1 at dusk.").arg(QLatin1String(BlottedWord));
    const QList<int> tops = drawLines(painter,
                                      {QStringLiteral("Survey teams visited twelve northern villages."),
                                       QStringLiteral("Reports are at https://www.vorlix.org/reports today."),
                                       blottedLine},
                                      100);
    // Ink blots over one word, so that some characters come out doubtful.
    const QFontMetrics metrics(bodyFont());
    // The blotted word starts where the drawn text before it ends. This prefix must match the
    // start of the third line exactly, or the blots miss the word.
    const int x = Margin + metrics.horizontalAdvance(QStringLiteral("The boats returned to the "));
    const int w = metrics.horizontalAdvance(QLatin1String(BlottedWord));
    // Seed 4 makes every run draw the same 260 blots, so the number of doubtful characters is
    // repeatable.
    QRandomGenerator random(4);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // bounded(120) gives 0 to 119, so each blot is black with alpha 60 to 179: grey enough to
        // leave the letters partly readable.
        painter.setBrush(QColor(0, 0, 0, 60 + int(random.bounded(120))));
        // Centres spread across the word's width and 8 to 57 pixels below the top of the third
        // line, with radii of 2 to 6 pixels.
        const QPoint centre(x + int(random.bounded(w)), tops[2] + 8 + int(random.bounded(50)));
        const int r = 2 + int(random.bounded(5));
        painter.drawEllipse(centre, r, r);
    }
    return image;
}

QImage PageFixtures::russian()
{
    QImage image = blankPage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLines(painter,
              {QStringLiteral("Экспедиция посетила северные деревни."),
               QStringLiteral("Отчёты хранятся в архиве института."),
               QStringLiteral("Копии передаются местным библиотекам.")},
              100);
    return image;
}

QImage PageFixtures::englishPlain()
{
    QImage image = blankPage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLines(painter,
              {QStringLiteral("Winter storms closed the mountain pass."),
               QStringLiteral("The second expedition followed the river."),
               QStringLiteral("Every measurement was checked twice.")},
              100);
    return image;
}

// Page numbers 0, 1 and 2 follow the order of writeAll and of the three builders.
QStringList PageFixtures::wordsOfPage(int page)
{
    switch (page) {
    case 0: return {QStringLiteral("survey"), QStringLiteral("northern"), QStringLiteral("villages"), QStringLiteral("reports")};
    case 1: return {QStringLiteral("экспедиция"), QStringLiteral("деревни"), QStringLiteral("архиве"), QStringLiteral("библиотекам")};
    case 2: return {QStringLiteral("winter"), QStringLiteral("mountain"), QStringLiteral("expedition"), QStringLiteral("measurement")};
    // Any other page number gets an empty list, which foundFraction scores as 1.0.
    default: return {};
    }
}

QStringList PageFixtures::writeAll(const QString &folder)
{
    QDir().mkpath(folder);
    const QList<QPair<QString, QImage>> pages = {
        {QStringLiteral("english-link.png"), englishWithLink()},
        {QStringLiteral("russian.png"), russian()},
        {QStringLiteral("english-plain.png"), englishPlain()},
    };
    QStringList paths;
    for (const auto &page : pages) {
        // Paths are built from the folder and fixed names, so writeAll returns the same three
        // paths each time it is called.
        const QString path = QDir(folder).filePath(page.first);
        page.second.save(path, "PNG");
        paths << path;
    }
    return paths;
}

double PageFixtures::foundFraction(const QStringList &words, const QString &text)
{
    // An empty word list counts as fully found, which also avoids dividing by zero.
    if (words.isEmpty())
        return 1.0;
    const QString lower = text.toLower();
    int found = 0;
    for (const QString &word : words)
        if (lower.contains(word))
            ++found;
    // For example, 3 of 4 words found gives 0.75.
    return double(found) / words.size();
}
