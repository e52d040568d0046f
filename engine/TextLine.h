#pragma once

#include <QDataStream>
#include <QRect>

namespace vorlix::engine {

// One printed line of a paragraph: where its characters start in the
// paragraph text and where it sits on the page (pixels of the page image).
struct TextLine
{
    int start = 0;
    QRect rect;
    // Distance from the line's top to its baseline in pixels; the exact-copy
    // exporters place the line's text on it.
    int baseline = 0;

    bool operator==(const TextLine& o) const
    {
        return start == o.start && rect == o.rect && baseline == o.baseline;
    }

    friend QDataStream& operator<<(QDataStream& s, const TextLine& l)
    {
        return s << qint32(l.start) << l.rect << qint32(l.baseline);
    }
    friend QDataStream& operator>>(QDataStream& s, TextLine& l)
    {
        qint32 start, baseline;
        s >> start >> l.rect >> baseline;
        l.start = start;
        l.baseline = baseline;
        return s;
    }
};

} // namespace vorlix::engine
