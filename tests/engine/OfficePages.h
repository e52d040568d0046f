#pragma once

#include <QImage>
#include <QString>

// Full A4 pages at 300 dpi laid out the way manuals and reports are: a
// heading, a paragraph across the page, two columns, a monospace block, a
// picture and a table-like block aligned in columns without rules.
class OfficePages
{
public:
    enum Kind { English, Russian };

    struct Fixture
    {
        QString name;
        QImage image;
        QString text; // every word printed
    };

    static Fixture make(Kind kind);
};
