#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Small pages drawn at 300 dpi for real recognition: an English page with a
// web address and an ink-blotted word, a Russian page and a second English
// page. Each holds a few distinctive words to find in the results.
class PageFixtures
{
public:
    static QImage englishWithLink();
    static QImage russian();
    static QImage englishPlain();

    // Distinctive words of each page (lower case), in page order.
    static QStringList wordsOfPage(int page);

    // Writes the three pages as PNG files into `folder`, returns their paths.
    static QStringList writeAll(const QString &folder);

    // Word-level closeness: the fraction of `words` found in `text`,
    // case-insensitively.
    static double foundFraction(const QStringList &words, const QString &text);
};
