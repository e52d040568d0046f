#pragma once

#include "engine/CharFormat.h"

#include <QString>

namespace vorlix::engine {

// The red, green and blue components (0-255) of a colour word 0x00BBGGRR,
// for the formats that spell colours out.
class Rgb
{
public:
    explicit Rgb(Color c) : m_red(c & 0xFF), m_green((c >> 8) & 0xFF), m_blue((c >> 16) & 0xFF) {}

    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }
    // "rrggbb" in lower-case hex digits.
    QString hex() const;

private:
    int m_red;
    int m_green;
    int m_blue;
};

} // namespace vorlix::engine
