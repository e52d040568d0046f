// The PDF passwords and permissions dialog: what it is given comes back
// unchanged, edits come back as made, button texts follow the UI language.
#include "GlobalSettings.h"
#include "PasswordsPermissionsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


class TestPasswordsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover a default info, one with every field set and a non-ASCII owner password, and
    // a partial mix of fields.
    void roundTrip_data()
    {
        QTest::addColumn<FRExportSettings::PdfEncryptionInfo>("info");
        FRExportSettings::PdfEncryptionInfo empty;
        QTest::newRow("empty") << empty;
        FRExportSettings::PdfEncryptionInfo full;
        full.ownerPassword = QStringLiteral("владелец");
        full.userPassword = QStringLiteral("user pass");
        full.addAnnotations = full.assembleDocument = full.extractTextAndGraphics = true;
        full.fillFormFields = full.modifyContent = full.print = true;
        QTest::newRow("everything") << full;
        FRExportSettings::PdfEncryptionInfo some;
        some.userPassword = QStringLiteral("u");
        some.extractTextAndGraphics = true;
        some.print = true;
        QTest::newRow("some") << some;
    }

    void roundTrip()
    {
        QFETCH(FRExportSettings::PdfEncryptionInfo, info);
        PasswordsPermissionsDialog dialog(info);
        // The dialog must give back exactly what it was built with; the comparison needs an
        // operator== on PdfEncryptionInfo.
        QVERIFY(dialog.pdfEncryptionInfo() == info);
    }

    void editsComeBack()
    {
        // Braces are needed here: with parentheses the line would parse as a function declaration
        // instead of an object.
        PasswordsPermissionsDialog dialog{FRExportSettings::PdfEncryptionInfo()};
        // Widgets are found by object name. If a widget is renamed, findChild returns null and the
        // test crashes instead of failing cleanly.
        auto *owner = dialog.findChild<QLineEdit *>(QStringLiteral("ownerPasswordLineEdit"));
        // The owner password field shows its text in clear instead of masking it.
        QCOMPARE(owner->echoMode(), QLineEdit::Normal);
        owner->setText(QStringLiteral("secret"));
        dialog.findChild<QCheckBox *>(QStringLiteral("modifyContentPermissionCheckBox"))->setChecked(true);
        // The info is read from the widgets when it is asked for, so edits made after construction
        // show up here.
        const FRExportSettings::PdfEncryptionInfo info = dialog.pdfEncryptionInfo();
        QCOMPARE(info.ownerPassword, QStringLiteral("secret"));
        QCOMPARE(info.userPassword, QString());
        QVERIFY(info.modifyContent);
        // Checkboxes left unedited stay false.
        QVERIFY(!info.print && !info.addAnnotations && !info.assembleDocument);
    }

    void buttonTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("en") << "en" << "OK" << "Cancel";
        QTest::newRow("ru") << "ru" << "Да" << "Отмена";
        // The "other" row expects any language other than en to get the Russian texts.
        QTest::newRow("other") << "de" << "Да" << "Отмена";
    }

    void buttonTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        // The language is set before the dialog is built, because the texts are checked on a newly
        // built dialog. The singleton keeps the last row's language.
        ocr::GlobalSettings::instance()->setUiLanguage(language);
        PasswordsPermissionsDialog dialog{FRExportSettings::PdfEncryptionInfo()};
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), ok);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
    }
};

// A custom main takes the place of QTEST_MAIN; the widgets need the QApplication it creates.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestPasswordsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_passwordsdialog.moc"
