/*
 * Draws 8-bit grey pages full of wrapped paragraphs and records the printed text, for image checks
 * that compare recognised text with it. drawScan fills the paper and lays paragraphs from top to
 * bottom through drawText, which cycles through Paragraphs and stops at the first one that would
 * not fit. It can also insert a photo-like region and continue the text below it. The shared next
 * counter carries the paragraph index across both drawText calls, so the text below the photo
 * continues the sequence. noisyGrey then softens the page with a separable blur and adds Gaussian
 * noise from a fixed seed, so the noise is the same on every run.
 */
#include "ScanPages.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int Dpi = 300;

const char* const Paragraphs[] = {
    "The harbour board met in the old customs house to discuss the winter timetable. Ferries "
    "will leave twice a day until March, and the evening crossing returns once the weather allows.",
    "Fishermen asked for a second crane on the northern quay, because the present one cannot lift "
    "the heavier boats that arrived last summer. The board promised an estimate by the next meeting.",
    "A survey of the breakwater found cracks in four places. Divers will inspect the foundations "
    "in April, and repairs are planned for the calm weeks of early June.",
    "Visitors to the lighthouse museum doubled this year. The volunteers who guide the tours "
    "would welcome help on weekends, especially from people who know the history of the coast.",
    "The market square will be paved again after the festival. Traders may use the school yard "
    "while the work goes on, and deliveries should come through the western gate.",
};

// Draws whole paragraphs from y downward, starting at Paragraphs[next % count], until the next
// one's wrapped box would pass bottom; a paragraph is never split. On return, y is 50 pixels below
// the last paragraph drawn and next indexes the paragraph that did not fit, so a later call
// resumes with it. If even the first paragraph does not fit, nothing is drawn and y is unchanged.
// Only the left edge and width of area are used.
QStringList drawText(QPainter& p, const QRect& area, int& y, int bottom, int& next)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(44); // about 10.5 pt at 300 dpi
    p.setFont(f);
    const QFontMetrics fm(f);
    QStringList drawn;
    // Five paragraphs. The index wraps around with %, so a tall page repeats them in order.
    const int count = int(sizeof(Paragraphs) / sizeof(Paragraphs[0]));
    for (;; ++next) {
        const QString text = QString::fromUtf8(Paragraphs[next % count]);
        const QRect box(area.left(), y, area.width(), bottom - y);
        // Measured with the same box and flags as the drawing below, so the fit test matches what
        // is actually laid out.
        const QRect used = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        if (used.bottom() > bottom)
            break;
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        drawn << text;
        // A 50-pixel gap separates paragraphs.
        y = used.bottom() + 50;
    }
    return drawn;
}

// A Grayscale8 page filled with one paper level from 0 to 255 and tagged as 300 dpi.
QImage greyPage(const QSize& size, int paper)
{
    QImage img(size, QImage::Format_Grayscale8);
    img.fill(QColor(paper, paper, paper));
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return img;
}

// A [1 2 1] blur in both directions: the softness of scanner optics.
void blur(QImage& img)
{
    const int w = img.width(), h = img.height();
    // Each pass writes in place, so one row buffer and one column buffer keep the unblurred values
    // that the neighbours read.
    std::vector<int> row(static_cast<size_t>(w)), col(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < w; ++x)
            row[size_t(x)] = line[x];
        // At the edges the clamped index reuses the pixel itself as the missing neighbour. Adding
        // 2 rounds the division by 4: 0, 255, 0 gives (0 + 510 + 0 + 2) / 4 = 128 in the middle.
        for (int x = 0; x < w; ++x)
            line[x] = uchar((row[size_t(std::max(0, x - 1))] + 2 * row[size_t(x)] + row[size_t(std::min(w - 1, x + 1))] + 2) / 4);
    }
    // The vertical pass runs on the output of the horizontal one, which makes a 3 x 3 kernel of
    // weights 1 2 1 / 2 4 2 / 1 2 1 over 16.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            col[size_t(y)] = img.scanLine(y)[x];
        for (int y = 0; y < h; ++y)
            img.scanLine(y)[x] =
                uchar((col[size_t(std::max(0, y - 1))] + 2 * col[size_t(y)] + col[size_t(std::min(h - 1, y + 1))] + 2) / 4);
    }
}

// Adds zero-mean normal noise of standard deviation sigma to every pixel and clamps the result to
// 0–255. Each byte of a scan line is treated as one pixel, so an 8-bit grey image is expected.
// Each Box-Muller draw feeds two neighbouring pixels.
void addNoise(QImage& img, double sigma, quint32 seed)
{
    QRandomGenerator rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < img.width(); x += 2) {
            // Box-Muller: two normal samples from two uniform ones.
            const double u = std::max(1e-12, rng.generateDouble()), v = rng.generateDouble();
            const double r = sigma * std::sqrt(-2 * std::log(u));
            const double n[2] = {r * std::cos(2 * M_PI * v), r * std::sin(2 * M_PI * v)};
            // With an odd width, the last pixel of a row takes only the first sample.
            for (int k = 0; k < 2 && x + k < img.width(); ++k)
                line[x + k] = uchar(std::clamp(int(std::lround(line[x + k] + n[k])), 0, 255));
        }
    }
}

// Paragraphs in `ink` on `paper`, from the top margin to the bottom one;
// with a photo after the first two fifths of the page and text below it.
ScanPages::Scan drawScan(const QSize& size, int paper, int ink, bool photo)
{
    ScanPages::Scan scan;
    scan.image = greyPage(size, paper);
    QPainter p(&scan.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(ink, ink, ink));
    // For A4 the margin is 2480 / 10 = 248 pixels, used at the sides, the top and the bottom.
    const int margin = size.width() / 10;
    // The height of 0 does not matter, since drawText reads only the left edge and the width.
    const QRect column(margin, 0, size.width() - 2 * margin, 0);
    int y = margin, next = 0;
    // With a photo, the first text stops at two fifths of the height (1403 for 3508 pixels);
    // otherwise it runs to the bottom margin.
    QStringList text = drawText(p, column, y, photo ? size.height() * 2 / 5 : size.height() - margin, next);
    if (photo) {
        // The photo starts where the text stopped. It is three fifths of the column wide and a
        // fifth of the page high: 1190 x 701 on A4.
        scan.picture = QRect(margin, y, column.width() * 3 / 5, size.height() / 5);
        QLinearGradient sky(scan.picture.topLeft(), scan.picture.bottomRight());
        sky.setColorAt(0, QColor(50, 50, 50));
        sky.setColorAt(1, QColor(190, 190, 190));
        p.fillRect(scan.picture, sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 235));
        // The disc's radius is a quarter of the photo's height, and the dark band below it uses
        // the same r as its height.
        const int r = scan.picture.height() / 4;
        p.drawEllipse(scan.picture.center() + QPoint(scan.picture.width() / 5, -r / 2), r, r);
        p.setBrush(QColor(20, 20, 20));
        // A dark band across the bottom-left half of the photo, so the region has strong dark, mid
        // and light areas.
        p.drawRect(QRect(scan.picture.left(), scan.picture.bottom() - r, scan.picture.width() / 2, r));
        p.setPen(QColor(ink, ink, ink));
        // Text resumes 80 pixels below the photo's last row, continuing from the paragraph that
        // did not fit above it.
        y = scan.picture.bottom() + 80;
        text += drawText(p, column, y, size.height() - margin, next);
    }
    // Painting is finished on scan.image before scan is returned.
    p.end();
    // One paragraph per line, matching the Scan text field.
    scan.text = text.join(QLatin1Char('\n'));
    return scan;
}

} // namespace

ScanPages::Scan ScanPages::cleanText(const QSize& size)
{
    // White paper, black ink and no photo.
    return drawScan(size, 255, 0, false);
}

ScanPages::Scan ScanPages::noisyGrey(const QSize& size)
{
    // Paper at 208 and ink at 40 leave a contrast of 168 instead of 255.
    Scan scan = drawScan(size, 208, 40, true);
    // The blur runs before the noise, so the noise itself stays unsmoothed.
    blur(scan.image);
    addNoise(scan.image, 10, 17);
    return scan;
}
