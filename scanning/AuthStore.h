#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <sane/sane.h>

// User names and passwords typed for devices, per device name, for the
// SANE authorization callback. One per process.
class AuthStore
{
public:
    struct Record
    {
        QString resource;
        QString userName;
        QString password;
    };

    // Created on first use; destroyed by the last scanning interface.
    static AuthStore *instance();
    static void destroyInstance();

    // Replaces the credentials of an equal resource, or adds a record.
    void setDeviceAuth(const QString &resource, const QString &userName, const QString &password);
    void clearDeviceAuth(const QString &resource);
    QList<Record> records() const;

private:
    AuthStore() = default;
    ~AuthStore() = default;
    AuthStore(const AuthStore &) = delete;
    AuthStore &operator=(const AuthStore &) = delete;

    QList<Record> m_records;
    // Held only while the list is changed or copied: the callback may run
    // on a scan thread inside sane_start.
    mutable QMutex m_recordsMutex;
};

// The SANE_Auth_Callback given to sane_init. Fills the two buffers
// (SANE_MAX_USERNAME_LEN and SANE_MAX_PASSWORD_LEN bytes) from the first
// record whose resource contains the requested one; leaves them as they
// are when no record matches.
void authorizationCallback(SANE_String_Const resource, SANE_Char *userName, SANE_Char *password);
