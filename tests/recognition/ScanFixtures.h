#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Whole A4 pages as a scanner at 300 dpi gives them (2480 x 3508 pixels):
// a column of body text, optionally turned by a small angle and sprinkled
// with the dark and light specks of a dusty scan.
class ScanFixtures
{
public:
    // The lines printed on the page, top to bottom.
    static QStringList bodyLines();

    // The first word of each body line (lower case, no punctuation).
    static QStringList firstWords();

    // The page in type of `points` size, turned by `degrees` (paper brought
    // in white) and with `specksPerMille` of its pixels flipped to black or
    // white.
    static QImage page(int points, double degrees = 0, int specksPerMille = 0);

    // Writes the page as PNG, stating 300 dpi or no resolution at all.
    static bool writePng(const QImage &page, const QString &path, bool statesResolution);

    // The words of a text, lower case, without punctuation around them.
    static QStringList words(const QString &text);
};
