// The dialog that asks for a device's user name and password.

#include "PasswordDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The tests find widgets by object name (userLE, passLE, echoTB, okPB, cancelPB), so renaming them
// in the form breaks these lookups.
class TestPasswordDialog : public QObject
{
    Q_OBJECT
private slots:
    void typedCredentials();
    void echoButtonShowsAndHidesThePassword();
    void buttons_data();
    void buttons();
};

void TestPasswordDialog::typedCredentials()
{
    PasswordDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("To access the device"));
    auto *user = dialog.findChild<QLineEdit *>("userLE");
    auto *password = dialog.findChild<QLineEdit *>("passLE");
    QVERIFY(user && password);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(user, "alice");
    // The embedded space checks that the password is returned exactly as typed, not trimmed.
    QTest::keyClicks(password, "s3cr et");
    QCOMPARE(dialog.userName(), QString("alice"));
    QCOMPARE(dialog.password(), QString("s3cr et"));
}

void TestPasswordDialog::echoButtonShowsAndHidesThePassword()
{
    PasswordDialog dialog;
    auto *echo = dialog.findChild<QToolButton *>("echoTB");
    auto *password = dialog.findChild<QLineEdit *>("passLE");
    QVERIFY(echo && password);
    // The echo button toggles: the first click shows the password as plain text and the second
    // hides it again.
    QVERIFY(echo->isCheckable());
    echo->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    echo->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void TestPasswordDialog::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("ok") << "okPB" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancelPB" << int(QDialog::Rejected);
}

void TestPasswordDialog::buttons()
{
    QFETCH(QString, button);
    PasswordDialog dialog;
    // The dialog is shown first so that the check after the click can tell whether the button hid
    // it.
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    auto *push = dialog.findChild<QPushButton *>(button);
    QVERIFY(push);
    push->click();
    // Each button finishes the dialog exactly once and hides it, with Accepted for OK and Rejected
    // for Cancel.
    QCOMPARE(finished.count(), 1);
    QTEST(dialog.result(), "result");
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
