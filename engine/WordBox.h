#pragma once

#include <QDataStream>
#include <QRect>

namespace vorlix::engine {

// The look of a word's typeface, as far as the glyphs tell it; exporters
// write it as a common font of that kind.
enum class FontClass : quint8 { Serif = 0, SansSerif = 1, Monospace = 2 };

// One recognised word: its characters in the paragraph text and where it
// sits on the page (pixels of the page image). The searchable PDF puts each
// word of its text layer on this box.
struct WordBox
{
    int start = 0;
    int length = 0;
    QRect rect;
    // Distance from the box's top to the word's baseline in pixels, 0 when
    // unknown.
    int baseline = 0;
    FontClass font = FontClass::Serif;

    bool operator==(const WordBox& o) const
    {
        return start == o.start && length == o.length && rect == o.rect && baseline == o.baseline && font == o.font;
    }

    friend QDataStream& operator<<(QDataStream& s, const WordBox& w)
    {
        return s << qint32(w.start) << qint32(w.length) << w.rect << qint32(w.baseline) << quint8(w.font);
    }
    friend QDataStream& operator>>(QDataStream& s, WordBox& w)
    {
        qint32 start = 0, length = 0, baseline = 0;
        quint8 font = 0;
        s >> start >> length >> w.rect >> baseline >> font;
        w.start = start;
        w.length = length;
        w.baseline = baseline;
        w.font = font <= quint8(FontClass::Monospace) ? FontClass(font) : FontClass::Serif;
        return s;
    }
};

} // namespace vorlix::engine
