#pragma once

#include <QImage>
#include <QString>

// One page as it travels between the page store's layers, copied by value.
struct ImageData
{
    QImage image;
    QString filePath;       // the imported file, or "scan"
    int imgPageNumber = 0;  // page count of the document when the page was added
    bool flag = false;      // kept and given back, never acted upon
};
