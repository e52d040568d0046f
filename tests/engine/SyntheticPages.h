#pragma once

#include "engine/Page.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

// Recognised pages built by hand, for tests of the content model and the
// exporters that need no recognition.
class SyntheticPages
{
public:
    // A paragraph of the given lines, each placed below the previous one
    // starting at `top` (pixels at 300 dpi).
    static vorlix::engine::Paragraph paragraph(const QStringList& lines, int top, double fontSize = 12);
    // A page with a header line, the body paragraphs and, optionally, a
    // picture block.
    static vorlix::engine::Page page(const QString& header, const QList<QStringList>& body,
                                     bool picture = false);
    // `img` as a PNG file in memory.
    static QByteArray png(const QImage& img);
};
