/*
 * Tests the program's settings: the shared GlobalSettings object, the declared stored settings in
 * ocr::settings, and what VorlixOCRMainWindow loads and later writes back. The organisation and
 * application names are set once, so every default-constructed QSettings uses one file. Before
 * each case, init deletes that file and resets the shared object, because its state would
 * otherwise carry from one case to the next. Cases seed the store, build a window inside a scope,
 * and check the shared object or the store after the window is gone.
 */
#include "GlobalSettings.h"
#include "MetaTypes.h"
#include "Settings.h"
#include "VorlixOCRMainWindow.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Splits a file into lines for comparison. An unreadable file gives a single line naming it, so a
// failed comparison shows which file was missing.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textForUiLanguage_data();
    void textForUiLanguage();
    void firstRunDefaults();
    void savedRecognitionLanguages_data();
    void savedRecognitionLanguages();
    void preferredScannersSurviveLoadAndSave();
    void scannerSlotsReachTheStore();
    void usersFileReadsAndWritesBackUnchanged();

private:
    // One object shared by every case, which is why init resets it.
    static ocr::GlobalSettings *settings() { return ocr::GlobalSettings::instance(); }
};

void TestSettings::initTestCase()
{
    // These names decide which file a default-constructed QSettings reads and writes.
    QCoreApplication::setOrganizationName(QStringLiteral("vorlix"));
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    ocr::registerMetaTypes();
}

void TestSettings::init()
{
    // With the file deleted, every case starts as a first run.
    QFile::remove(QSettings().fileName());
    settings()->setUiLanguage(QString());
    settings()->clearRecognitionLanguages();
    settings()->setRecognitionLanguageNames({});
    settings()->setRememberedValues({});
}

void TestSettings::textForUiLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // Only lower-case "en", alone or with a region, selects the second text. Everything else, the
    // empty string and "EN" included, gets the first.
    QTest::newRow("en") << "en" << "Yes";
    QTest::newRow("en_US") << "en_US" << "Yes";
    QTest::newRow("ru") << "ru" << "Да";
    QTest::newRow("empty") << "" << "Да";
    QTest::newRow("upper case is not English") << "EN" << "Да";
}

void TestSettings::textForUiLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    settings()->setUiLanguage(language);
    QCOMPARE(settings()->textForUiLanguage(QStringLiteral("Да"), QStringLiteral("Yes")), expected);
}

void TestSettings::firstRunDefaults()
{
    // Building the window is what loads the settings and fills the defaults checked below.
    VorlixOCRMainWindow window;
    // The C locale names no language; the interface starts in English.
    QCOMPARE(settings()->uiLanguage(), QStringLiteral("en"));
    QCOMPARE(settings()->recognitionLanguages(), (QStringList{"Russian", "English"}));
    const QJsonObject values = settings()->rememberedValues();
    QStringList keys = values.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"LastOpenFolder", "LastSaveFolder", "LastSaveMimeType",
                                "LastSelectedScanner"}));
    for (const QString &key : keys)
        QCOMPARE(values.value(key).toString(), QString());
}

void TestSettings::savedRecognitionLanguages_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("restored");
    QTest::newRow("kept") << QStringList{"German", "English"} << QStringList{"German", "English"};
    // Entries that are empty or only spaces are dropped. When nothing is left, the defaults
    // Russian and English come back.
    QTest::newRow("blank entries dropped") << QStringList{"German", " ", "", "Ukrainian"}
                                           << QStringList{"German", "Ukrainian"};
    QTest::newRow("nothing usable") << QStringList{" ", ""} << QStringList{"Russian", "English"};
}

void TestSettings::savedRecognitionLanguages()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, restored);
    {
        QSettings store;
        store.setValue(QStringLiteral("LastSelectedRecognitionLanguages"), saved);
        store.setValue(QStringLiteral("UiLanguage"), QStringLiteral("en"));
    }
    {
        VorlixOCRMainWindow window;
        QCOMPARE(settings()->recognitionLanguages(), restored);
        QCOMPARE(settings()->uiLanguage(), QStringLiteral("en"));
        // The window also records the interface language under m_currLang among the remembered
        // values.
        QCOMPARE(settings()->rememberedValues().value("m_currLang").toString(),
                 QStringLiteral("en"));
    }
    // Once the window is gone, the store holds the cleaned list rather than the seeded one.
    QCOMPARE(QSettings().value(QStringLiteral("LastSelectedRecognitionLanguages")).toStringList(),
             restored);
}

void TestSettings::preferredScannersSurviveLoadAndSave()
{
    // The names include colons, a network address and non-ASCII text, so the round trip covers
    // more than plain words.
    const QVector<QString> scanners{"test:0", "net:127.0.0.1:test:1", "Сканер 3"};
    {
        QSettings store;
        // Stored as a QVector<QString> inside a QVariant, the same type that is read back at the
        // end.
        store.setValue(QStringLiteral("PrefScanners"), QVariant::fromValue(scanners));
        store.setValue(QStringLiteral("LastUsedScanner"), QStringLiteral("test:0"));
    }
    {
        VorlixOCRMainWindow window;
        const QJsonObject values = settings()->rememberedValues();
        QCOMPARE(values.value("PrefScanners").toArray(),
                 (QJsonArray{"test:0", "net:127.0.0.1:test:1", "Сканер 3"}));
        QCOMPARE(values.value("LastUsedScanner").toString(), QStringLiteral("test:0"));
    }
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("PrefScanners")).value<QVector<QString>>(), scanners);
    QCOMPARE(store.value(QStringLiteral("LastUsedScanner")).toString(), QStringLiteral("test:0"));
}

void TestSettings::scannerSlotsReachTheStore()
{
    {
        VorlixOCRMainWindow window;
        // The slots are called by name, as a connected signal would call them. invokeMethod
        // returns false when the name or the argument type does not match, so a renamed slot fails
        // here.
        QVERIFY(QMetaObject::invokeMethod(&window, "slot_sendLastUseScanener",
                                          Q_ARG(QString, QStringLiteral("test:1"))));
        QVERIFY(QMetaObject::invokeMethod(
            &window, "slot_resiveScannerPref",
            Q_ARG(std::vector<QString>, (std::vector<QString>{"a", "b"}))));
    }
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("LastUsedScanner")).toString(), QStringLiteral("test:1"));
    // The std::vector given to the slot ends up stored as a QVector<QString>.
    QCOMPARE(store.value(QStringLiteral("PrefScanners")).value<QVector<QString>>(),
             (QVector<QString>{"a", "b"}));
}

// A settings file as the program has always written it, with every key: each
// declared setting reads its value, and writing them back gives the file again.
void TestSettings::usersFileReadsAndWritesBackUnchanged()
{
    namespace stored = ocr::settings;
    // The fixture is read straight from the test source folder and is never written.
    const QString fixture = QStringLiteral(VORLIX_TEST_SOURCE_DIR "/settings/vorlix-ocr.conf");
    // The interface language is set to English first, so reading "ru" from the file visibly
    // changes the shared object.
    settings()->setUiLanguage(QStringLiteral("en"));
    {
        // On Unix the program's native store is this INI file.
        const QSettings store(fixture, QSettings::NativeFormat);
        QCOMPARE(store.status(), QSettings::NoError);
        // load fills every declared setting from the store and, as the checks below show, also
        // updates the shared object's interface and recognition languages.
        stored::load(store);
    }
    QCOMPARE(stored::lastOpenFolder.value(), QStringLiteral("/home/user/Сканы/2024"));
    QCOMPARE(stored::lastSaveFolder.value(), QStringLiteral("/home/user/Documents"));
    QCOMPARE(stored::lastSaveMimeType.value(),
             QStringLiteral("application/vnd.oasis.opendocument.text"));
    QCOMPARE(stored::lastSelectedScanner.value(), QStringLiteral("net:127.0.0.1:test:1"));
    QCOMPARE(stored::lastUsedScanner.value(), QStringLiteral("test:0"));
    QCOMPARE(stored::preferredScanners.value(),
             (QVector<QString>{"test:0", "net:127.0.0.1:test:1", "Сканер 3"}));
    QCOMPARE(stored::uiLanguage.value(), QStringLiteral("ru"));
    QCOMPARE(settings()->uiLanguage(), QStringLiteral("ru"));
    QCOMPARE(stored::recognitionLanguages.value(), (QStringList{"German", "Ukrainian"}));
    QCOMPARE(settings()->recognitionLanguages(), (QStringList{"German", "Ukrainian"}));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("written.conf"));
    {
        QSettings store(written, QSettings::NativeFormat);
        // save writes every declared setting, and sync flushes them to the file before the status
        // check and the comparison.
        stored::save(store);
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
    // Equality line by line means key order, quoting and encoding must all match the fixture
    // exactly.
    QCOMPARE(linesOf(written), linesOf(fixture));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
