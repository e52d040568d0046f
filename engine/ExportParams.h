#pragma once

namespace vorlix::engine {

// File format codes of Document::exportToFile().
namespace format {
constexpr int Rtf = 0;
constexpr int Html = 2;
constexpr int Pdf = 4;
constexpr int Text = 6;
constexpr int Docx = 8;
constexpr int Odt = 14;
} // namespace format

enum class ExportKind { RtfFamily, Html, Pdf, Text };

// Base of the four kinds of export parameters; an export checks that the
// kind fits the format code.
class ExportParams
{
public:
    virtual ~ExportParams() = default;
    virtual ExportKind kind() const = 0;
};

} // namespace vorlix::engine
