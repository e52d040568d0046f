#pragma once

#include <QDataStream>

#include <cstdint>

namespace vorlix::engine {

// Colours are 0x00BBGGRR words (red in the low byte); -1 means "none/automatic".
using Color = std::int32_t;
constexpr Color NoColor = -1;

// Which fields setCharFormat() copies: the first mask word selects colours and
// size, the second one the boolean flags. A field not selected keeps its value.
namespace charmask {
constexpr std::uint32_t TextColor = 0x1;
constexpr std::uint32_t BackgroundColor = 0x2;
constexpr std::uint32_t FontSize = 0x4;
constexpr std::uint32_t HighlightColor = 0x100;

// Highlighted has a bit of its own that link styling never touches, so
// stripping a link (which resets underline and bold) keeps the highlight of
// a suspicious character inside it.
constexpr std::uint32_t Highlighted = 0x1;
constexpr std::uint32_t Italic = 0x2;
constexpr std::uint32_t Underline = 0x4;
constexpr std::uint32_t Suspicious = 0x8;
constexpr std::uint32_t Bold = 0x100000;
} // namespace charmask

// Formatting of one recognised character.
class CharFormat
{
public:
    // Suspicious: recognised with a confidence below the threshold of the
    // processing parameters.
    bool isSuspicious() const { return m_suspicious; }
    void setSuspicious(bool on) { m_suspicious = on; }
    // Font size in points, 0 when unknown.
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool isBold() const { return m_bold; }
    void setBold(bool on) { m_bold = on; }
    bool isItalic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool isUnderline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    Color textColor() const { return m_textColor; }
    void setTextColor(Color c) { m_textColor = c; }
    Color backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(Color c) { m_backgroundColor = c; }
    // A highlighted character is shown on its highlight colour by every
    // exporter, whatever the colour options say.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on) { m_highlighted = on; }
    Color highlightColor() const { return m_highlightColor; }
    void setHighlightColor(Color c) { m_highlightColor = c; }

    // Copies the fields selected by the two mask words from `source`.
    void assign(const CharFormat& source, std::uint32_t mask1, std::uint32_t mask2);

    bool operator==(const CharFormat& o) const;
    bool operator!=(const CharFormat& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const CharFormat& f);
    friend QDataStream& operator>>(QDataStream& s, CharFormat& f);

private:
    double m_fontSize = 0;
    Color m_textColor = NoColor;
    Color m_backgroundColor = NoColor;
    Color m_highlightColor = NoColor;
    bool m_suspicious = false;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_highlighted = false;
};

} // namespace vorlix::engine
