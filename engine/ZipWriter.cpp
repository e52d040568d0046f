/*
 * Builds the ZIP archive in memory with libzip: a growable buffer source is opened as an empty
 * archive, and each queued entry is added from its own bytes with storing or deflate and one
 * shared modification time. After zip_close writes the archive into the buffer, its bytes are read
 * back into `archive`. add only queues entries and finish leaves them untouched, so finish can be
 * called again. Every failure path releases what was created and returns false with `error` set.
 */
#include "engine/ZipWriter.h"

#include "engine/ExportClock.h"

#include <zip.h>

namespace vorlix::engine {

void ZipWriter::add(const QString& name, const QByteArray& data, bool stored)
{
    m_entries.push_back({name, data, stored});
}

bool ZipWriter::finish(QByteArray& archive, QString& error) const
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!buffer) {
        error = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    // The buffer must outlive the archive: its bytes are read after closing.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &ze);
    if (!zip) {
        error = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        zip_source_free(buffer);
        return false;
    }
    // One clock reading is used so every entry carries the same time.
    const time_t now = ExportClock::now();
    for (const Entry& e : m_entries) {
        // libzip reads the data at close time; the entries live until then.
        zip_source_t* src = zip_source_buffer(zip, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        // When the source was made but zip_file_add failed, the archive did not take it, so it is
        // freed here.
        const zip_int64_t index = src ? zip_file_add(zip, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src)
                zip_source_free(src);
            error = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            zip_source_free(buffer);
            return false;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(zip, zip_uint64_t(index), now, 0);
    }
    if (zip_close(zip) != 0) {
        error = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(buffer);
        return false;
    }
    bool ok = false;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0) {
        archive.resize(int(st.size));
        ok = zip_source_read(buffer, archive.data(), st.size) == zip_int64_t(st.size);
        zip_source_close(buffer);
    }
    if (!ok)
        error = QStringLiteral("cannot read the finished archive back");
    zip_source_free(buffer);
    return ok;
}

} // namespace vorlix::engine
