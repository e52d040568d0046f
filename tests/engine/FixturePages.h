#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// Test pages drawn with Qt at 300 dpi, each with the text printed on it.
class FixturePages
{
public:
    enum Kind { English, Russian, Rotated, Skewed, Smudged };

    struct Fixture
    {
        Kind kind;
        QString name;
        QImage image;
        QString text;      // everything printed, header included
        QString header;    // the repeated running title
    };

    // Fixture pages are drawn with fonts, which needs a platform: without a
    // display, the offscreen one. Call before the application starts.
    static void choosePlatform();

    static QString header();
    static Fixture make(Kind kind);
    static std::vector<Fixture> all();
    // Writes each page as PNG into `folder`, returns the file paths.
    static QStringList write(const std::vector<Fixture>& pages, const QString& folder);

    // The word printed under the smudge of the Smudged page.
    static QString smudgedWord();

    // Word-level F1 of `recognised` against `expected` (case-insensitive,
    // punctuation around words ignored).
    static double wordF1(const QString& expected, const QString& recognised);
};
