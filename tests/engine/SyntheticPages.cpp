#include "SyntheticPages.h"

#include <QBuffer>
#include <QImage>

using namespace vorlix::engine;

Paragraph SyntheticPages::paragraph(const QStringList& lines, int top, double fontSize)
{
    Paragraph p;
    int y = top;
    for (const QString& l : lines) {
        CharFormat f;
        f.setFontSize(fontSize);
        // One format per UTF-16 unit of the line, all with the same font size.
        std::vector<CharFormat> formats(size_t(l.size()), f);
        TextLine line;
        // Each line is placed at x 200, 25 pixels wide per character and 50 pixels high.
        line.rect = QRect(200, y, l.size() * 25, 50);
        line.baseline = 40;
        p.appendLine(l, formats, line);
        // A 70-pixel pitch leaves 20 pixels between 50-pixel lines.
        y += 70;
    }
    return p;
}

Page SyntheticPages::page(const QString& header, const QList<QStringList>& body, bool picture)
{
    std::vector<Block> blocks;
    Block head(BlockType::Text, QRect(200, 80, 800, 60));
    // The header line uses font size 10; the body keeps the default of 12.
    head.paragraphs().push_back(paragraph({header}, 80, 10));
    blocks.push_back(head);
    Block text(BlockType::Text, QRect(200, 300, 2000, 1000));
    int top = 300;
    for (const QStringList& lines : body) {
        text.paragraphs().push_back(paragraph(lines, top));
        // The next paragraph starts after this one's lines plus 60 pixels: two lines from 300 put
        // it at 500.
        top += 70 * lines.size() + 60;
    }
    blocks.push_back(text);
    if (picture) {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // The picture goes below the last body paragraph, where top ended.
        Block pic(BlockType::Picture, QRect(200, top, 400, 300));
        pic.setPicturePng(png(img));
        blocks.push_back(pic);
    }
    Page page;
    page.setSource(QStringLiteral("/nowhere/page.png"), 0, QByteArray("image"), QSize(2480, 1750));
    page.setRecognized(QSize(2480, 1750), 300, false, 0, 0, std::move(blocks));
    return page;
}

QByteArray SyntheticPages::png(const QImage& img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}
