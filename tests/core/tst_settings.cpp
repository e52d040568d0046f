#include "GlobalSettings.h"
#include "MetaTypes.h"
#include "VorlixOCRMainWindow.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QTest>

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

private:
    static ocr::GlobalSettings *settings() { return ocr::GlobalSettings::instance(); }
};

void TestSettings::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("vorlix"));
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    ocr::registerMetaTypes();
}

void TestSettings::init()
{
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
        QCOMPARE(settings()->rememberedValues().value("m_currLang").toString(),
                 QStringLiteral("en"));
    }
    QCOMPARE(QSettings().value(QStringLiteral("LastSelectedRecognitionLanguages")).toStringList(),
             restored);
}

void TestSettings::preferredScannersSurviveLoadAndSave()
{
    const QVector<QString> scanners{"test:0", "net:127.0.0.1:test:1", "Сканер 3"};
    {
        QSettings store;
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
        QVERIFY(QMetaObject::invokeMethod(&window, "slot_sendLastUseScanener",
                                          Q_ARG(QString, QStringLiteral("test:1"))));
        QVERIFY(QMetaObject::invokeMethod(
            &window, "slot_resiveScannerPref",
            Q_ARG(std::vector<QString>, (std::vector<QString>{"a", "b"}))));
    }
    QSettings store;
    QCOMPARE(store.value(QStringLiteral("LastUsedScanner")).toString(), QStringLiteral("test:1"));
    QCOMPARE(store.value(QStringLiteral("PrefScanners")).value<QVector<QString>>(),
             (QVector<QString>{"a", "b"}));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
