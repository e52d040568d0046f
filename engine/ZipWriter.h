#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vorlix::engine {

// Builds a ZIP package in memory (libzip) so that a failure never leaves a
// half-written file behind; entries keep the order they were added in.
class ZipWriter
{
public:
    // `stored` keeps the entry uncompressed (ODF's "mimetype" must be).
    void add(const QString& name, const QByteArray& data, bool stored = false);
    // The finished archive; false with `error` set when libzip fails.
    bool finish(QByteArray& archive, QString& error) const;

private:
    struct Entry
    {
        QString name;
        QByteArray data;
        bool stored;
    };
    std::vector<Entry> m_entries;
};

} // namespace vorlix::engine
