// The credentials store and the SANE authorization callback: which record
// answers which request, how long answers may be, and that nothing is
// filled in when no record matches.

#include "AuthStore.h"

#include <QTest>

#include <cstring>

class TestAuthStore : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void recordsPerDevice();
    void callbackAnswers_data();
    void callbackAnswers();
    void longCredentialsAreCut();
};

void TestAuthStore::cleanup()
{
    // Runs after every test function, so each one starts from an empty store; callbackAnswers
    // depends on this because it adds the same two records again on every data row.
    AuthStore::destroyInstance();
}

void TestAuthStore::recordsPerDevice()
{
    AuthStore *store = AuthStore::instance();
    store->setDeviceAuth("net:a:test:0", "alice", "one");
    store->setDeviceAuth("net:b:test:0", "bob", "two");
    // A second setDeviceAuth for a device that already has a record replaces that record in place
    // instead of adding one, so the count stays 2 and the first record now holds "three".
    store->setDeviceAuth("net:a:test:0", "alice", "three");
    QCOMPARE(store->records().size(), 2);
    QCOMPARE(store->records().at(0).password, QString("three"));

    // Clearing a device that has no record leaves the store unchanged.
    store->clearDeviceAuth("net:c:test:0");
    QCOMPARE(store->records().size(), 2);
    store->clearDeviceAuth("net:a:test:0");
    QCOMPARE(store->records().size(), 1);
    QCOMPARE(store->records().at(0).userName, QString("bob"));

    // After destroyInstance, instance() hands out a fresh store that holds none of the old
    // records.
    AuthStore::destroyInstance();
    QVERIFY(AuthStore::instance()->records().isEmpty());
}

// Each row gives a resource and the user name and password the callback must leave behind;
// "untouched" means the buffers still hold their preset text because nothing matched.
void TestAuthStore::callbackAnswers_data()
{
    QTest::addColumn<QByteArray>("resource");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // Records: "net:127.0.0.1:test:0" (alice), "net:host:pixma:1" (bob).
    QTest::newRow("device part before the digest challenge")
        << QByteArray("test$MD5$16da6b1d0c2a4e1e") << "alice" << "secret";
    QTest::newRow("whole device name") << QByteArray("net:host:pixma:1") << "bob" << "hunter2";
    QTest::newRow("first of several matches") << QByteArray("net:") << "alice" << "secret";
    QTest::newRow("no record") << QByteArray("epson2$MD5$abc") << "untouched" << "untouched";
    QTest::newRow("match is case-sensitive") << QByteArray("TEST") << "untouched" << "untouched";
}

void TestAuthStore::callbackAnswers()
{
    QFETCH(QByteArray, resource);

    AuthStore::instance()->setDeviceAuth("net:127.0.0.1:test:0", "alice", "secret");
    AuthStore::instance()->setDeviceAuth("net:host:pixma:1", "bob", "hunter2");
    // The buffers have exactly SANE's maximum sizes. The preset text shows whether the callback
    // wrote into them at all.
    char user[SANE_MAX_USERNAME_LEN];
    char password[SANE_MAX_PASSWORD_LEN];
    qstrcpy(user, "untouched");
    qstrcpy(password, "untouched");
    authorizationCallback(resource.constData(), user, password);
    QTEST(QString::fromLocal8Bit(user), "user");
    QTEST(QString::fromLocal8Bit(password), "password");
}

void TestAuthStore::longCredentialsAreCut()
{
    // Both lengths are longer than the buffers SANE gives the callback.
    const QString longUser(200, QLatin1Char('u'));
    const QString longPassword(300, QLatin1Char('p'));
    AuthStore::instance()->setDeviceAuth("net:host:test:0", longUser, longPassword);

    // Guard bytes after each buffer show any write past its end.
    struct
    {
        char user[SANE_MAX_USERNAME_LEN];
        char userGuard[16];
        char password[SANE_MAX_PASSWORD_LEN];
        char passwordGuard[16];
    } buffers;
    // Filling everything with 'x' makes both a write into the guards and a missing terminator
    // visible.
    std::memset(&buffers, 'x', sizeof buffers);
    authorizationCallback("test", buffers.user, buffers.password);
    // SANE's buffers are 128 bytes, so 127 characters plus the terminating zero fill the buffer
    // exactly. Without the terminator, QByteArray would run on into the guard bytes.
    QCOMPARE(QByteArray(buffers.user), longUser.toLocal8Bit().left(127));
    QCOMPARE(QByteArray(buffers.password), longPassword.toLocal8Bit().left(127));
    QCOMPARE(QByteArray(buffers.userGuard, 16), QByteArray(16, 'x'));
    QCOMPARE(QByteArray(buffers.passwordGuard, 16), QByteArray(16, 'x'));
}

QTEST_GUILESS_MAIN(TestAuthStore)
#include "tst_authstore.moc"
