/*
 * Builds synthetic A4 scans. Twelve fixed body lines are drawn at a chosen type size, optionally
 * rotated about the page centre onto a fresh white sheet, sprinkled with seeded black and white
 * specks, and finally tagged with 300 dpi. writePng encodes a page through the shared fixtures and
 * can strip its stated resolution. words and firstWords give the lower-case, unpunctuated words
 * that a recognition result is compared against.
 */
#include "ScanFixtures.h"

#include "TestSupport.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTransform>

namespace {

constexpr int Width = 2480;
constexpr int Height = 3508;
constexpr int DotsPerMeter = 11811; // 300 dpi
constexpr int Margin = 240;         // 0.8 inch

} // namespace

QStringList ScanFixtures::bodyLines()
{
    return {
        QStringLiteral("Western travellers reached the coast in early spring."),
        QStringLiteral("Collected samples were sorted by the harbour office."),
        QStringLiteral("Distributed copies of the charts went to every ship."),
        QStringLiteral("Patterns in the tides were noted twice each day."),
        QStringLiteral("Merchants paid their dues in silver and in grain."),
        QStringLiteral("Lighthouse keepers wrote letters about the storms."),
        QStringLiteral("Fishermen mended their nets along the northern pier."),
        QStringLiteral("Surveyors measured the depth of the eastern channel."),
        QStringLiteral("Carpenters repaired the old warehouse roof in May."),
        QStringLiteral("Travellers from inland towns arrived by cart."),
        QStringLiteral("Bakers opened their shops before the sun rose."),
        QStringLiteral("Governors signed the new treaty after long talks."),
    };
}

QStringList ScanFixtures::firstWords()
{
    QStringList first;
    for (const QString &line : bodyLines())
        first << words(line).value(0);
    return first;
}

QImage ScanFixtures::page(int points, double degrees, int specksPerMille)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Serif"));
        // Converts points to pixels at 300 dpi: 12 pt gives 12 × 300 / 72 = 50 pixels.
        font.setPixelSize(points * 300 / 72);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Integer steps are taken left to right. For 12 pt: 12 × 300 = 3600, × 6 = 21600, / 5 =
        // 4320, / 72 = 60 pixels, which is 1.2 times the 50-pixel font. At that size the twelve
        // lines run from 240 to 960.
        const int lineHeight = points * 300 * 6 / 5 / 72; // 1.2 lines
        int y = Margin;
        for (const QString &line : bodyLines()) {
            painter.drawText(QRect(Margin, y, Width - 2 * Margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineHeight;
        }
    }
    if (degrees != 0) {
        // Turned about the centre and cut back to the sheet, as a scanner
        // sees a page laid a little askew.
        QImage turned(Width, Height, QImage::Format_RGB32);
        turned.fill(Qt::white);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(Width / 2.0, Height / 2.0);
        painter.rotate(degrees);
        painter.translate(-Width / 2.0, -Height / 2.0);
        // Parts of the rotated text that fall outside the sheet are cut off, and the corners it no
        // longer covers keep the white fill.
        painter.drawImage(0, 0, image);
        painter.end();
        image = turned;
    }
    if (specksPerMille > 0) {
        // Seed 15 gives the same specks on every run. A pixel can be picked twice, so slightly
        // fewer pixels than the count may change.
        QRandomGenerator random(15);
        // The full sheet has 2480 × 3508 = 8,699,840 pixels, so 5 per mille is 43,499 specks.
        // Multiplying by specksPerMille before dividing would pass the int range, which is why
        // qint64 is used.
        const qint64 specks = qint64(Width) * Height * specksPerMille / 1000;
        for (qint64 i = 0; i < specks; ++i) {
            const int x = int(random.bounded(Width));
            const int y = int(random.bounded(Height));
            // Each speck is black or white with equal chance. White specks on paper change
            // nothing; white specks on a letter break it.
            image.setPixel(x, y, random.bounded(2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

bool ScanFixtures::writePng(const QImage &page, const QString &path, bool statesResolution)
{
    QByteArray png = fixtures::encoded(page, "PNG");
    // An empty encoding means encoding failed, and nothing is written.
    if (png.isEmpty())
        return false;
    if (!statesResolution)
        png = fixtures::withoutPhys(png);
    return fixtures::writeBytes(path, png);
}

QStringList ScanFixtures::words(const QString &text)
{
    QStringList found;
    // Splits on runs of whitespace and then strips non-word characters from both ends only.
    // "spring." becomes "spring", while an inner apostrophe or hyphen stays.
    for (const QString &word : text.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        QString bare = word;
        bare.remove(QRegularExpression(QStringLiteral("^\\W+|\\W+$")));
        if (!bare.isEmpty())
            found << bare;
    }
    return found;
}
