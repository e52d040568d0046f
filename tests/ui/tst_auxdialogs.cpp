// The small pieces around the window: page-number validator, open-file
// dialog with preview, About box.
#include "GlobalSettings.h"
#include "PreviewFileDialog.h"
#include "QIntValidatorZeroFix.h"
#include "VorlixOCRAboutDialog.h"
#include "VorlixResources.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

// Each slot builds its own dialog or validator and sets the interface language it needs.
// Language-dependent results therefore do not carry over between tests.
class TestAuxDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vorlix::initResources(); }

    // Leading zeros are removed from the typed text. For example, "007" becomes "7" and "000"
    // keeps one "0". The zero is still dropped when the rest is invalid, so "0a" becomes "a" and
    // is rejected.
    void validatorDropsLeadingZeros_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("state");
        QTest::newRow("05") << "05" << "5" << int(QValidator::Acceptable);
        QTest::newRow("007") << "007" << "7" << int(QValidator::Acceptable);
        QTest::newRow("000") << "000" << "0" << int(QValidator::Acceptable);
        QTest::newRow("10") << "10" << "10" << int(QValidator::Acceptable);
        QTest::newRow("0") << "0" << "0" << int(QValidator::Acceptable);
        QTest::newRow("letters") << "0a" << "a" << int(QValidator::Invalid);
    }

    void validatorDropsLeadingZeros()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, state);
        // The cursor starts at the end of the typed text. After "007" shrinks to "7", a cursor
        // left at 3 would point past the text, which the last check rejects.
        QIntValidatorZeroFix validator(0, 100000);
        int pos = typed.size();
        QCOMPARE(int(validator.validate(typed, pos)), state);
        QCOMPARE(typed, result);
        QVERIFY(pos >= 0 && pos <= typed.size());
    }

    // The dialog must be 80 % of the primary screen, rounded, so 1920x1080 gives 1536x864. It must
    // use the non-native widgets and have a three-pane splitter with the preview as the third
    // pane. Both outer panes must be collapsible.
    void fileDialogLayout()
    {
        ocr::GlobalSettings::instance()->setUiLanguage(QStringLiteral("en"));
        PreviewFileDialog dialog(nullptr, QStringLiteral("Add Files"), QDir::tempPath(), QString());
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(dialog.size(), QSize(qRound(screen.width() * 0.8), qRound(screen.height() * 0.8)));
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(dialog.splitter());
        QCOMPARE(dialog.splitter()->count(), 3);
        QCOMPARE(dialog.splitter()->widget(2), dialog.previewLabel());
        QVERIFY(dialog.splitter()->isCollapsible(0));
        QVERIFY(dialog.splitter()->isCollapsible(2));
    }

    void fileDialogLabels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("preview");
        QTest::newRow("en") << "en" << "Open" << "Look in:" << "Preview";
        QTest::newRow("ru") << "ru" << "Открыть" << "Перейти к: " << "Предварительный просмотр";
        // For a language without its own labels, all three texts are expected to be empty.
        QTest::newRow("other") << "de" << "" << "" << "";
    }

    void fileDialogLabels()
    {
        QFETCH(QString, language);
        QFETCH(QString, accept);
        QFETCH(QString, lookIn);
        QFETCH(QString, preview);
        ocr::GlobalSettings::instance()->setUiLanguage(language);
        PreviewFileDialog dialog(nullptr, QString(), QDir::tempPath(), QString());
        // The labels are applied explicitly here rather than by the constructor.
        dialog.setLanguageLabels();
        QCOMPARE(dialog.labelText(QFileDialog::Accept), accept);
        QCOMPARE(dialog.labelText(QFileDialog::LookIn), lookIn);
        QCOMPARE(dialog.previewLabel()->text(), preview);
    }

    // The image is 400x200, so its preview must keep a 2:1 ratio within 2 px, for example 380x190.
    // It must also stay 10 px smaller than the label in both directions.
    void filePreview()
    {
        ocr::GlobalSettings::instance()->setUiLanguage(QStringLiteral("en"));
        QTemporaryDir folder;
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // A PNG under a misleading name still previews: the format comes
        // from the contents.
        const QString png = folder.filePath(QStringLiteral("page.dat"));
        QVERIFY(image.save(png, "PNG"));
        const QString text = folder.filePath(QStringLiteral("notes.txt"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text");
        file.close();

        PreviewFileDialog dialog(nullptr, QString(), folder.path(), QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel *label = dialog.previewLabel();
        // The signal is emitted by hand, just as the dialog does when the user selects a file.
        emit dialog.currentChanged(png);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        QSize shown = label->pixmap(Qt::ReturnByValue).size();
        QVERIFY(shown.width() <= label->width() - 10 && shown.height() <= label->height() - 10);
        QVERIFY(qAbs(shown.width() - 2 * shown.height()) <= 2);

        // The preview follows the pane's size.
        dialog.resize(dialog.width() / 2, dialog.height() / 2);
        // QTRY_VERIFY is used because the new size reaches the label only after the resize events
        // have been processed.
        QTRY_VERIFY(label->pixmap(Qt::ReturnByValue).size() != shown);

        // A file that is not an image clears the picture and puts the label text back.
        emit dialog.currentChanged(text);
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(label->text(), QStringLiteral("Preview"));
    }

    // For known system types, a three-part version is cut to two parts ("7.3.4" gives "7.3") and
    // an underscore suffix is dropped ("1.7_x86-64" gives "1.7"). Unknown types and types with
    // different letter case give an empty name and version.
    void systemVersion_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownVersion");
        QTest::newRow("redos three parts") << "redos" << "7.3.4" << "RED OS" << "7.3";
        QTest::newRow("redos two parts") << "redos" << "8.0" << "RED OS" << "8.0";
        QTest::newRow("astra") << "astra" << "1.7_x86-64" << "Astra Linux" << "1.7";
        QTest::newRow("alt") << "altlinux" << "10.1" << "ALT Workstation" << "10.1";
        QTest::newRow("other") << "debian" << "12" << "" << "";
        QTest::newRow("case matters") << "RedOS" << "7.3.4" << "" << "";
    }

    void systemVersion()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, shownVersion);
        QCOMPARE(VorlixOCRAboutDialog::systemName(type), name);
        QCOMPARE(VorlixOCRAboutDialog::systemVersion(type, version), shownVersion);
    }

    void aboutTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("developer");
        QTest::newRow("en") << "en" << "About" << "Developed by";
        QTest::newRow("ru") << "ru" << "О программе" << "Разработано в";
    }

    // Checks the localized title and the developer phrase, and that the header starts with the
    // product line and contains the version line and a mail link.
    void aboutTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, developer);
        ocr::GlobalSettings::instance()->setUiLanguage(language);
        VorlixOCRAboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), title);
        const QString text = dialog.text();
        QVERIFY(text.startsWith(QStringLiteral("<center>VORLIX OCR ")));
        QVERIFY(text.contains(QStringLiteral("<center>1.0.11-7 (20250424)</center>")));
        QVERIFY(text.contains(developer));
        QVERIFY(text.contains(QStringLiteral("mailto:")));
        // Every placeholder was filled.
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%[1-6]"))), qPrintable(text));
    }
};

int main(int argc, char *argv[])
{
    // QApplication rather than QCoreApplication, because the tests create widgets.
    QApplication app(argc, argv);
    TestAuxDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_auxdialogs.moc"
