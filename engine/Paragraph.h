#pragma once

#include "engine/CharFormat.h"
#include "engine/Hyperlink.h"
#include "engine/ParagraphFormat.h"
#include "engine/Result.h"
#include "engine/TextLine.h"
#include "engine/WordBox.h"

#include <QDataStream>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace vorlix::engine {

// A recognised paragraph: its text, one character format and one optional
// link per character, its printed lines and its paragraph format. Positions
// are UTF-16 indexes into text().
class Paragraph
{
public:
    // Stands for a hyphen that only shows where a line breaks: a word split
    // across two lines is one word in the text.
    static constexpr QChar SoftHyphen = QChar(0x00AD);

    Paragraph() = default;

    int length() const { return m_text.size(); }
    // The text with positions as for the formats: soft hyphens included.
    QString text() const { return m_text; }
    // The text to read: soft hyphens dropped.
    QString plainText() const;
    // The text of printed line `index`, with its hyphen where the word
    // continues on the next line.
    QString lineText(int index) const;

    Result charFormat(int position, CharFormat& out) const;
    // Copies the fields selected by the mask words (see charmask) onto every
    // character of [position, position + count).
    Result setCharFormat(int position, int count, const CharFormat& format,
                         std::uint32_t mask1, std::uint32_t mask2);
    // Ok with the link when the character has one, OkFalse without.
    Result hyperlink(int position, std::optional<Hyperlink>& out) const;
    // An empty hyperlink removes the links of the range.
    Result setHyperlink(int position, int count, const Hyperlink& link);

    const ParagraphFormat& format() const { return m_format; }
    ParagraphFormat& format() { return m_format; }

    // A header or footer repeated on several pages of the document.
    bool isRunningTitle() const { return m_runningTitle; }
    void setRunningTitle(bool on) { m_runningTitle = on; }

    QRect rect() const { return m_rect; }
    const std::vector<TextLine>& lines() const { return m_lines; }
    // The recognised words in text order; empty for documents saved before
    // words kept their boxes.
    const std::vector<WordBox>& words() const { return m_words; }

    // Building (used by recognition and loading). The words' starts count
    // from the start of `text`.
    void appendLine(const QString& text, const std::vector<CharFormat>& formats, const TextLine& line,
                    const std::vector<WordBox>& words = {});

    // The words go in a section of their own, so that documents saved
    // without them still load.
    void writeWords(QDataStream& s) const;
    void readWords(QDataStream& s);
    void setRect(const QRect& rect) { m_rect = rect; }

    // Unchecked access for exporters that walk every character.
    const CharFormat& formatAt(int position) const { return m_formats[size_t(position)]; }
    const QString& linkAt(int position) const { return m_links[size_t(position)]; }

    bool operator==(const Paragraph& o) const;
    bool operator!=(const Paragraph& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const Paragraph& p);
    friend QDataStream& operator>>(QDataStream& s, Paragraph& p);

private:
    Result checkRange(int position, int count) const;

    QString m_text;
    std::vector<CharFormat> m_formats;
    std::vector<QString> m_links;
    std::vector<TextLine> m_lines;
    std::vector<WordBox> m_words;
    ParagraphFormat m_format;
    QRect m_rect;
    bool m_runningTitle = false;
};

} // namespace vorlix::engine
