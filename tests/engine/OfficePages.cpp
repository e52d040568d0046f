/*
 * Renders one A4 page at 300 dpi into an RGB image and collects every string it prints, in drawing
 * order, so tests can compare recognised text with what was drawn. make picks the English or
 * Russian Texts record and moves a running y coordinate down the page. It draws a heading, an
 * intro paragraph, two side-by-side columns, a three-line monospace block, a gradient picture and
 * a four-row table to its right. Each wrapped block reports its bottom through drawWrapped, so the
 * next block starts below it. The collected strings are joined with single spaces into the
 * fixture's text.
 */
#include "OfficePages.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Resolution stored in the image: 300 / 0.0254 = 11811.02 dots per metre, rounded to 11811 where
// it is set.
constexpr int Dpi = 300;
// A4 at 300 dpi: 210 mm and 297 mm give 2480.3 and 3507.9 pixels, rounded to 2480 x 3508.
constexpr int Width = 2480;
constexpr int Height = 3508;
// Applied on both sides through inner, so 2480 - 2 * 220 leaves 2040 pixels of text width.
constexpr int Margin = 220;

// Everything one language prints. Both records share the command lines, and table row 0 is the
// header row that make draws in bold.
struct Texts
{
    const char* heading;
    const char* intro;
    const char* left;
    const char* right;
    const char* code[3];
    const char* table[4][3];
};

const Texts EnglishTexts = {
    "Annual Maintenance Report",
    "This report describes the state of the regional archive buildings after the inspection "
    "carried out in October, and lists the repairs planned for the coming year.",
    "The main building needs a new roof over the reading room, where water entered twice during "
    "the autumn storms. The shelves below were moved in time and no document was damaged.",
    "The storage annex keeps a steady temperature, but its ventilation must be cleaned. Two fire "
    "doors close too slowly and will be adjusted by the contractor before winter.",
    {"backup --source /srv/archive", "verify --checksum sha256", "report --format summary"},
    {{"Item", "Cost", "Month"}, {"Roof", "12400", "April"}, {"Doors", "860", "November"},
     {"Ventilation", "2300", "March"}},
};

const Texts RussianTexts = {
    "Годовой отчёт об обслуживании",
    "Отчёт описывает состояние зданий областного архива после осмотра, проведённого в октябре, "
    "и перечисляет ремонтные работы на следующий год.",
    "Главному зданию нужна новая крыша над читальным залом, куда дважды попадала вода во время "
    "осенних бурь. Стеллажи вовремя перенесли, и ни один документ не пострадал.",
    "В хранилище держится ровная температура, но вентиляцию нужно очистить. Две противопожарные "
    "двери закрываются слишком медленно, подрядчик отрегулирует их до зимы.",
    {"backup --source /srv/archive", "verify --checksum sha256", "report --format summary"},
    {{"Работа", "Сумма", "Месяц"}, {"Крыша", "12400", "апрель"}, {"Двери", "860", "ноябрь"},
     {"Вентиляция", "2300", "март"}},
};

// Sizes are set in pixels, so glyph heights stay fixed in image pixels whatever dpi the image
// carries.
QFont font(const char* family, int pixels, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Draws wrapped text in `box` and returns the bottom of what was drawn.
int drawWrapped(QPainter& p, const QFont& f, const QRect& box, const QString& text)
{
    p.setFont(f);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    p.drawText(box, flags, text);
    // Measured with the same box and flags as the drawing, so the rectangle matches the wrapped
    // layout. Its bottom is the last pixel row used, and callers add their own gap to it.
    return QFontMetrics(f).boundingRect(box, flags, text).bottom();
}

} // namespace

OfficePages::Fixture OfficePages::make(Kind kind)
{
    // Any kind other than English gets the Russian texts.
    const Texts& t = kind == English ? EnglishTexts : RussianTexts;
    Fixture fx;
    fx.name = kind == English ? QStringLiteral("english") : QStringLiteral("russian");
    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    QStringList words;
    // Every printed string goes through add, so fx.text lists them in the order they were drawn.
    auto add = [&words](const QString& s) { words << s; };

    const QFont heading = font("DejaVu Sans", 92, true);
    const QFont body = font("DejaVu Serif", 50);
    const QFont mono = font("DejaVu Sans Mono", 46);
    // 2040 pixels for the full-width blocks.
    const int inner = Width - 2 * Margin;

    // The heading starts at y 260, and the 90 pixels added below its bottom separate it from the
    // intro.
    int y = drawWrapped(p, heading, QRect(Margin, 260, inner, 400), QString::fromUtf8(t.heading)) + 90;
    add(QString::fromUtf8(t.heading));
    y = drawWrapped(p, body, QRect(Margin, y, inner, 800), QString::fromUtf8(t.intro)) + 100;
    add(QString::fromUtf8(t.intro));

    const int gap = 120;
    // (2040 - 120) / 2 = 960 pixels per column, so the right column starts at 220 + 960 + 120 =
    // 1300.
    const int column = (inner - gap) / 2;
    const int left = drawWrapped(p, body, QRect(Margin, y, column, 1400), QString::fromUtf8(t.left));
    const int right = drawWrapped(p, body, QRect(Margin + column + gap, y, column, 1400), QString::fromUtf8(t.right));
    add(QString::fromUtf8(t.left));
    add(QString::fromUtf8(t.right));
    // The next block continues below whichever column ran longer.
    y = std::max(left, right) + 120;

    p.setFont(mono);
    const int monoLine = QFontMetrics(mono).lineSpacing();
    for (const char* line : t.code) {
        // drawText with a point places the baseline there, so adding the ascent makes y the top of
        // each line.
        p.drawText(Margin + 80, y + QFontMetrics(mono).ascent(), QString::fromUtf8(line));
        add(QString::fromUtf8(line));
        y += monoLine;
    }
    y += 120;

    // A picture beside the table-like block.
    QLinearGradient g(Margin, y, Margin + 700, y + 560);
    g.setColorAt(0, QColor(30, 90, 150));
    g.setColorAt(1, QColor(150, 60, 30));
    // The picture takes 700 x 560 pixels at the left margin, and the table starts to its right at
    // the same y.
    p.fillRect(QRect(Margin, y, 700, 560), g);
    p.setBrush(QColor(240, 210, 60));
    p.setPen(Qt::NoPen);
    // The 300-pixel disc is centred in the 700 x 560 rectangle: 200 + 150 = 350 across and 130 +
    // 150 = 280 down.
    p.drawEllipse(QRect(Margin + 200, y + 130, 300, 300));
    // The pen is restored after NoPen so that the table text is drawn.
    p.setPen(Qt::black);

    p.setFont(body);
    const int tableLeft = Margin + 900;
    // The table starts 200 pixels clear of the picture's right edge. Its columns start at x 1120,
    // 1640 and 1980.
    const int columns[3] = {tableLeft, tableLeft + 520, tableLeft + 860};
    const int rowHeight = QFontMetrics(body).lineSpacing() + 40;
    for (int r = 0; r < 4; ++r) {
        // Row 0 is the header and is the only bold row.
        p.setFont(font("DejaVu Serif", 50, r == 0));
        for (int c = 0; c < 3; ++c) {
            // This is again a baseline position: row 0's baseline lies 60 pixels below the
            // picture's top, and each later row lies rowHeight lower.
            p.drawText(columns[c], y + 60 + r * rowHeight, QString::fromUtf8(t.table[r][c]));
            add(QString::fromUtf8(t.table[r][c]));
        }
    }
    fx.image = img;
    // Strings are joined with single spaces, so multi-word strings keep their own inner spacing.
    fx.text = words.join(QLatin1Char(' '));
    return fx;
}
