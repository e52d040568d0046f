#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// Pages with tables, drawn with Qt at 300 dpi, with the table's expected
// grid: each row's cells by column, a cell spanning several columns given
// once at its first column and "" at the others it covers.
class TablePages
{
public:
    enum Kind { Ruled, HorizontalRules, Borderless };
    // Pages a detector may trip over.
    enum Odd { OnlyRules, EmptyCells, HugeCell, TinyCells, Skewed, AtEdge };

    struct Page
    {
        Kind kind;
        QString name;
        QImage image;
        QString above;  // paragraph printed above the table
        QString below;  // paragraph printed below it
        std::vector<QStringList> cells;
        int headerRows = 0;
        // Every word printed, in reading order.
        QString text() const;
    };

    static Page make(Kind kind);
    static std::vector<Page> all();
    static Page make(Odd odd);

    // A table's cells as words tagged with their row and column
    // ("r1c2_word"), so that the word F1 of two such strings measures the
    // cell texts: a word counts only in its own cell.
    static QString taggedCells(const std::vector<QStringList>& rows);
};
