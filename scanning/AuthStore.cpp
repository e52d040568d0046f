/*
 * Keeps a process-wide list of device credentials behind two mutexes: one guards creating and
 * destroying the singleton, the other the records. authorizationCallback strips the digest part
 * from the requested resource and copies the records. It then fills SANE's buffers from the first
 * record whose resource contains the stripped name.
 */
#include "AuthStore.h"

#include "Log.h"

#include <QByteArray>
#include <QMutexLocker>

namespace {

QMutex g_storeMutex;
AuthStore *g_store = nullptr;

// Marks the digest challenge of the network protocol after the device part.
const QString DigestMarker = QStringLiteral("$MD5$");

} // namespace

AuthStore *AuthStore::instance()
{
    QMutexLocker locker(&g_storeMutex);
    if (!g_store)
        g_store = new AuthStore;
    return g_store;
}

void AuthStore::destroyInstance()
{
    QMutexLocker locker(&g_storeMutex);
    if (!g_store)
        return;
    {
        // The records are cleared under their own lock before the object is deleted.
        QMutexLocker records(&g_store->m_recordsMutex);
        g_store->m_records.clear();
    }
    delete g_store;
    g_store = nullptr;
}

void AuthStore::setDeviceAuth(const QString &resource, const QString &userName, const QString &password)
{
    QMutexLocker locker(&m_recordsMutex);
    // Matching is by exact resource, so records added through this method stay unique per
    // resource.
    for (Record &record : m_records) {
        if (record.resource == resource) {
            record.userName = userName;
            record.password = password;
            return;
        }
    }
    m_records.append(Record{resource, userName, password});
}

void AuthStore::clearDeviceAuth(const QString &resource)
{
    QMutexLocker locker(&m_recordsMutex);
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).resource == resource) {
            m_records.removeAt(i);
            return;
        }
    }
}

QList<AuthStore::Record> AuthStore::records() const
{
    QMutexLocker locker(&m_recordsMutex);
    return m_records;
}

void authorizationCallback(SANE_String_Const resource, SANE_Char *userName, SANE_Char *password)
{
    VLOG(info) << "authorization requested for " << (resource ? resource : "(null)");
    QString text = QString::fromUtf8(resource);
    const int marker = text.indexOf(DigestMarker);
    // For example, "dev$MD5$abc" becomes "dev"; a resource without the marker is used whole.
    if (marker >= 0)
        text.truncate(marker);
    VLOG(info) << "authorization resource " << text;

    // This takes a copy, so the record lock is released before the buffers are filled.
    const QList<AuthStore::Record> records = AuthStore::instance()->records();
    for (const AuthStore::Record &record : records) {
        VLOG(info) << "authorization: " << text << " against " << record.resource;
        if (!record.resource.contains(text))
            continue;
        if (userName)
            qstrncpy(userName, record.userName.toLocal8Bit().constData(), SANE_MAX_USERNAME_LEN);
        if (password)
            qstrncpy(password, record.password.toLocal8Bit().constData(), SANE_MAX_PASSWORD_LEN);
        return;
    }
}
