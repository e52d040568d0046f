#pragma once

#include <QString>
#include <QStringList>

// Command line shared by bench_window_flow and its engine side:
//   --lang L1,L2 --format FORMAT --out FILE [--rounds R] IMAGE...
struct FlowOptions
{
    QString languages;
    QString format;
    QString out;
    int rounds = 2;
    QStringList images;

    // False on an unknown option or a missing value, language list, output
    // or image.
    bool parse(const QStringList &args);
};
