// The scanner selection and settings dialogs on the real library with SANE's
// test backend: favourites and their file, comments, scan jobs handed over
// to the document, errors, stopping, "Setup && Scan" and the Russian texts.

#include "ImagesContainer.h"
#include "Interface.h"
#include "ModalAnswerer.h"
#include "PasswordDialog.h"
#include "ScannerSelectDialog.h"
#include "ScannerSettingsDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

#include <sane/sane.h>

#include <vector>

using SaneCore::Interface;
using SaneCore::ScannerSelectDialog;

namespace {

using Settings = QMap<QString, QString>;

// One entry of the "scanners" array in the settings file: the text shown for the favourite, the
// device name it refers to, and whether it is the scanner in use.
struct Favourite
{
    QString label, name;
    bool uses;
};

QString iniPath()
{
    // Shared by writeIni and the read-back helpers; init removes this file before each test, so
    // every test starts without stored favourites or settings.
    return QDir::homePath() + QStringLiteral("/.config/vorlix/scanner.ini");
}

void writeIni(const QList<Favourite> &favourites, const Settings &settings)
{
    // Removed first because QSettings merges into an existing file, which would keep entries from
    // an earlier test.
    QFile::remove(iniPath());
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.beginWriteArray("scanners");
    for (int i = 0; i < favourites.size(); ++i) {
        ini.setArrayIndex(i);
        ini.setValue("scanner", favourites[i].label);
        ini.setValue("name", favourites[i].name);
        ini.setValue("uses", favourites[i].uses);
    }
    ini.endArray();
    // QMap iterates in key order, so the settings array is written sorted by key; Quick, for
    // example, puts mode at index 0 and resolution at index 1.
    ini.beginWriteArray("settings");
    int i = 0;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it, ++i) {
        ini.setArrayIndex(i);
        ini.setValue("key", it.key());
        ini.setValue("value", it.value());
    }
    ini.endArray();
}

// The favourites as "label|name|uses" and the settings, read back in order.
QStringList savedFavourites()
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QStringList result;
    // beginReadArray returns the stored size, which is 0 when the file or group is missing, so the
    // result is then empty.
    const int count = ini.beginReadArray("scanners");
    for (int i = 0; i < count; ++i) {
        ini.setArrayIndex(i);
        // A stored bool reads back as the string "true" or "false", which is what the expected
        // lists spell out.
        result << QStringLiteral("%1|%2|%3").arg(ini.value("scanner").toString(), ini.value("name").toString(),
                                                 ini.value("uses").toString());
    }
    ini.endArray();
    return result;
}

// Read in file order and compared with pairs(), which yields key order, so the comparisons also
// require the dialog to save its settings sorted by key.
QList<QPair<QString, QString>> savedSettings()
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QList<QPair<QString, QString>> result;
    const int count = ini.beginReadArray("settings");
    for (int i = 0; i < count; ++i) {
        ini.setArrayIndex(i);
        result << qMakePair(ini.value("key").toString(), ini.value("value").toString());
    }
    ini.endArray();
    return result;
}

QList<QPair<QString, QString>> pairs(const Settings &settings)
{
    QList<QPair<QString, QString>> result;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        result << qMakePair(it.key(), it.value());
    return result;
}

// What a dialog saves when no settings were stored; QMap orders these keys by character code, so
// pairs(Defaults) starts with the Sane:: keys, then br-x, br-y, brightness, compression and so on,
// not in the order written here.
const Settings Defaults = {
    {"Sane::BatchMode", "false"}, {"Sane::BatchTimeDelay", "10"}, {"Sane::InvertColors", "false"},
    {"Sane::PageSize", QStringLiteral("Custom")}, {"tl-x", "0.000000"}, {"tl-y", "0.000000"},
    {"br-x", "215.899994"}, {"br-y", "296.925995"}, {"resolution", "300"}, {"brightness", "0"},
    {"contrast", "0"}, {"compression", "JPEG"}, {"mode", "Color"}, {"source", "Flatbed"}};

// Small grey pages keep the jobs short.
const Settings Quick = {{"resolution", "50"}, {"mode", "Gray"}};

// Stops the whole run with the child's name when it is missing, rather than failing later on a
// null pointer.
template<typename T>
T *child(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QListView *available(QWidget &dialog)
{
    return child<QListView>(dialog, "availableScannersLV");
}

QListView *favourites(QWidget &dialog)
{
    return child<QListView>(dialog, "favoriteScannersLV");
}

// Matched on the device name role, not the display text, because a favourite may show a stored
// label or comment instead; an invalid index means the device is not listed.
QModelIndex rowOf(QListView *view, const QString &deviceName)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ScannerSelectDialog::DeviceNameRole).toString() == deviceName)
            return index;
    }
    return {};
}

QStringList texts(QListView *view)
{
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        result << view->model()->index(row, 0).data().toString();
    return result;
}

// A real mouse click at the row's centre, so the view's own click handling decides what happens,
// as it would for a user.
void click(QListView *view, const QString &deviceName)
{
    const QModelIndex index = rowOf(view, deviceName);
    if (!index.isValid())
        qFatal("%s not listed", qPrintable(deviceName));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// QIcon cannot be compared directly, so both icons are rendered at 16 by 16 and the images
// compared; a null icon never matches.
bool hasIcon(const QModelIndex &index, const QString &resource)
{
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    return !icon.isNull() && icon.pixmap(16, 16).toImage() == QIcon(resource).pixmap(16, 16).toImage();
}

// The available item's pennant and the favourite's box, as short words.
QString availableMark(QWidget &dialog, const QString &deviceName)
{
    const QModelIndex index = rowOf(available(dialog), deviceName);
    const bool on = index.data(ScannerSelectDialog::UsesRole).toBool();
    // Both icons are checked: the on pennant must appear exactly when the role says favourite and
    // the plain one exactly when it does not; anything else is reported as a mismatch.
    if (on != hasIcon(index, ":/images/images/pennant_on.png")
        || on == hasIcon(index, ":/images/images/pennant.png"))
        return QStringLiteral("icon does not match");
    return on ? QStringLiteral("favourite") : QStringLiteral("plain");
}

QString favouriteMark(QWidget &dialog, const QString &deviceName)
{
    const QModelIndex index = rowOf(favourites(dialog), deviceName);
    // Checked before the icons, since an unlisted device has no row to read them from.
    if (!index.isValid())
        return QStringLiteral("absent");
    const bool inUse = index.data(ScannerSelectDialog::UsesRole).toBool();
    if (inUse != hasIcon(index, ":/images/images/Checked Checkbox_100px.png")
        || inUse == hasIcon(index, ":/images/images/Unchecked Checkbox_100px.png"))
        return QStringLiteral("icon does not match");
    return inUse ? QStringLiteral("in use") : QStringLiteral("not in use");
}

// The dialog is disabled for the whole device search, so being enabled again marks its end; false
// after 60 seconds.
bool waitForDevices(ScannerSelectDialog &dialog)
{
    return QTest::qWaitFor([&dialog] { return dialog.isEnabled(); }, 60000);
}

// One favourite in use: the first test device.
const QList<Favourite> DeskScanner = {{"Desk scanner", "test:0", true}};

// The dialog shown (in `language`, if given) with its modal windows answered
// by `boxes`, which outlives it; ready() once the device search has ended.
struct ShownDialog
{
    explicit ShownDialog(const QString &language = QString())
    {
        // Loaded before the dialog is shown, so it appears in that language from the start.
        if (!language.isEmpty())
            dialog.loadTranslation(language);
        dialog.show();
    }

    bool ready() { return waitForDevices(dialog); }

    // Declared before the dialog, so it is constructed first and, as members are destroyed in
    // reverse order, destroyed after it.
    ModalAnswerer boxes;
    ScannerSelectDialog dialog;
    // The spies follow the dialog, which must exist before they can connect to its signals.
    QSignalSpy accepted{&dialog, &QDialog::accepted};
    QSignalSpy finished{&dialog, &QDialog::finished};
};

// Which controls the state shows; read from the widgets' own flags, so it
// also holds after the dialog has closed.
bool shows(QWidget &dialog, bool scanning)
{
    // While scanning, the three buttons are hidden, the two favourite buttons disabled, and the
    // progress bar and stop button shown; idle is the opposite of each, and any mix makes both
    // idle and scanning false.
    for (const char *name : {"btnScan", "btnScanSetup", "btnCancel"}) {
        if (child<QPushButton>(dialog, name)->isHidden() != scanning)
            return false;
    }
    for (const char *name : {"btnReloadFavorites", "btnClearFavorites"}) {
        if (child<QPushButton>(dialog, name)->isEnabled() == scanning)
            return false;
    }
    return child<QProgressBar>(dialog, "progressBar")->isHidden() != scanning
           && child<QToolButton>(dialog, "stopScanTB")->isHidden() != scanning;
}

bool idle(QWidget &dialog)
{
    return shows(dialog, false);
}

bool scanning(QWidget &dialog)
{
    return shows(dialog, true);
}

bool deviceOpen(QWidget &dialog)
{
    // No device, no option values.
    return !dialog.findChild<Interface *>()->currentOptionValues().isEmpty();
}

// Every text the user can see on a form: titles, labels, buttons, tool
// tips, group titles, list entries and suffixes, by object name.
QMap<QString, QString> visibleTexts(QWidget &form)
{
    // Keys are object names, so the English and Russian maps of a form line up widget by widget; a
    // widget of another type contributes only its tool tip.
    QMap<QString, QString> result;
    result.insert("window title", form.windowTitle());
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (!widget->toolTip().isEmpty())
            result.insert(name + " tool tip", widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            result.insert(name, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            result.insert(name, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            result.insert(name, group->title());
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                result.insert(name + " " + box->itemData(i).toString(), box->itemText(i));
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
            result.insert(name + " suffix", spin->suffix());
    }
    return result;
}

} // namespace

class TestScannerSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstRunWithoutSettingsFile();
    void favouritesAndTheScannerInUse();
    void storedFavouritesAndSettings();
    void damagedSettingsFileGivesDefaults_data();
    void damagedSettingsFileGivesDefaults();
    void failedSaveIsReported();
    void comment_data();
    void comment();
    void scanJobs_data();
    void scanJobs();
    void readErrors_data();
    void readErrors();
    void stopButtonEndsABatchJob();
    void setupAndScan_data();
    void setupAndScan();
    void feederChosenInTheSettings_data();
    void feederChosenInTheSettings();
    void russianAndEnglish();
    void addFromScannerAsTheWindowDoesIt();

private:
    // Holds the dll.conf for SANE; it lives as long as the test object, so the folder still exists
    // when SANE reads it.
    QTemporaryDir m_testBackend;
};

void TestScannerSelectDialog::initTestCase()
{
    QVERIFY(m_testBackend.isValid());
    // Naming only the test backend makes SANE load just that one, whose two devices test:0 and
    // test:1 the counts and lists below rely on.
    QFile dll(m_testBackend.filePath("dll.conf"));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
    // Read once per process, at the first sane_init.
    qputenv("SANE_CONFIG_DIR", m_testBackend.path().toLocal8Bit());
}

void TestScannerSelectDialog::init()
{
    // Tests that need a settings file write it themselves with writeIni.
    QFile::remove(iniPath());
}

void TestScannerSelectDialog::firstRunWithoutSettingsFile()
{
    ScannerSelectDialog dialog;
    dialog.show();
    // Searching: nothing can be done, and the dialog cannot be closed.
    QVERIFY(!dialog.isEnabled());
    QVERIFY(child<QLabel>(dialog, "messageLabel")->isVisible());
    QVERIFY(child<QProgressBar>(dialog, "progressBar")->isHidden());
    QVERIFY(child<QToolButton>(dialog, "stopScanTB")->isHidden());
    // close() returns false because the dialog refuses to close while searching.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());

    QVERIFY(waitForDevices(dialog));
    QVERIFY(child<QLabel>(dialog, "messageLabel")->isHidden());
    QCOMPARE(dialog.countAvailableDevices(), 2);
    QCOMPARE(texts(available(dialog)), (QStringList{"frontend-tester [test:0]", "frontend-tester [test:1]"}));
    QCOMPARE(availableMark(dialog, "test:0"), QString("plain"));
    QCOMPARE(texts(favourites(dialog)), QStringList());

    // With no file, saving writes an empty favourites array and every default setting.
    dialog.saveSettings();
    QSettings ini(iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value("scanners/size").toInt(), 0);
    QCOMPARE(savedSettings(), pairs(Defaults));
}

void TestScannerSelectDialog::favouritesAndTheScannerInUse()
{
    ShownDialog shown;
    QVERIFY(shown.ready());

    // A click on an available device adds it to the favourites, not yet in use.
    click(available(shown.dialog), "test:0");
    click(available(shown.dialog), "test:1");
    QCOMPARE(texts(favourites(shown.dialog)), (QStringList{"frontend-tester [test:0]", "frontend-tester [test:1]"}));
    QCOMPARE(availableMark(shown.dialog, "test:0"), QString("favourite"));
    QCOMPARE(favouriteMark(shown.dialog, "test:0"), QString("not in use"));

    // A second click takes it out again.
    click(available(shown.dialog), "test:0");
    QCOMPARE(availableMark(shown.dialog, "test:0"), QString("plain"));
    QCOMPARE(favouriteMark(shown.dialog, "test:0"), QString("absent"));
    click(available(shown.dialog), "test:0");

    // One scanner in use at a time; clicking it again leaves none.
    click(favourites(shown.dialog), "test:1");
    QCOMPARE(favouriteMark(shown.dialog, "test:1"), QString("in use"));
    click(favourites(shown.dialog), "test:0");
    QCOMPARE(favouriteMark(shown.dialog, "test:0"), QString("in use"));
    QCOMPARE(favouriteMark(shown.dialog, "test:1"), QString("not in use"));
    click(favourites(shown.dialog), "test:0");
    QCOMPARE(favouriteMark(shown.dialog, "test:0"), QString("not in use"));

    // No favourite is in use now, so each button only shows the same information box and no device
    // is opened.
    child<QPushButton>(shown.dialog, "btnScan")->click();
    child<QPushButton>(shown.dialog, "btnScanSetup")->click();
    QCOMPARE(shown.boxes.shown(), (QStringList{"Information: Scanning device is not activated",
                                               "Information: Scanning device is not activated"}));
    QVERIFY(!deviceOpen(shown.dialog));

    // test:0 was taken out and added again above, so it is saved after test:1; this click puts it
    // back in use.
    click(favourites(shown.dialog), "test:0");
    shown.dialog.saveSettings();
    QCOMPARE(savedFavourites(), (QStringList{"frontend-tester [test:1]|test:1|false",
                                             "frontend-tester [test:0]|test:0|true"}));

    child<QPushButton>(shown.dialog, "btnClearFavorites")->click();
    QCOMPARE(texts(favourites(shown.dialog)), QStringList());
    QCOMPARE(availableMark(shown.dialog, "test:0"), QString("plain"));
    QCOMPARE(availableMark(shown.dialog, "test:1"), QString("plain"));
}

void TestScannerSelectDialog::storedFavouritesAndSettings()
{
    // gone:0 is not among the test backend's devices, so it is neither listed nor saved again.
    writeIni({{"Desk scanner", "test:1", true}, {"Switched off", "gone:0", false}}, Quick);
    ScannerSelectDialog dialog;
    dialog.show();
    QVERIFY(waitForDevices(dialog));
    // The stored label is shown instead of the device's own text.
    QCOMPARE(texts(favourites(dialog)), QStringList{"Desk scanner"});
    QCOMPARE(favouriteMark(dialog, "test:1"), QString("in use"));
    QCOMPARE(availableMark(dialog, "test:1"), QString("favourite"));
    QCOMPARE(availableMark(dialog, "test:0"), QString("plain"));

    // The switched-off favourite is gone from the file; stored settings are
    // kept as they are, without the defaults.
    dialog.saveSettings();
    QCOMPARE(savedFavourites(), QStringList{"Desk scanner|test:1|true"});
    QCOMPARE(savedSettings(), pairs(Quick));

    // Reloading saves first, so unsaved changes survive the new search.
    click(available(dialog), "test:0");
    // A new search disables the dialog again; test:0, added before it, is listed after the stored
    // favourite.
    child<QPushButton>(dialog, "btnReloadFavorites")->click();
    QVERIFY(!dialog.isEnabled());
    QVERIFY(waitForDevices(dialog));
    QCOMPARE(texts(favourites(dialog)), (QStringList{"Desk scanner", "frontend-tester [test:0]"}));
    QCOMPARE(dialog.countAvailableDevices(), 2);
}

void TestScannerSelectDialog::damagedSettingsFileGivesDefaults_data()
{
    // Each row is a raw file that the dialog must read without hanging, ending up with no
    // favourites and the default settings.
    QTest::addColumn<QByteArray>("file");

    // Read entry by entry, sizes like these kept the window busy for hours.
    QTest::newRow("huge settings size") << QByteArray("[settings]\nsize=2147483647\n");
    QTest::newRow("huge favourites size")
        << QByteArray("[scanners]\n1\\name=test:0\n1\\scanner=Desk\n1\\uses=true\nsize=2147483647\n");
    QTest::newRow("just beyond a sane size") << QByteArray("[settings]\n1\\key=mode\n1\\value=Gray\nsize=257\n"
                                                           "[scanners]\n1\\name=test:0\nsize=257\n");
    QTest::newRow("negative sizes") << QByteArray("[settings]\nsize=-3\n[scanners]\nsize=-2147483648\n");
    QTest::newRow("sizes that are no numbers") << QByteArray("[settings]\nsize=lots\n[scanners]\nsize=0x7fffffff\n");
    QTest::newRow("entries without keys") << QByteArray("[settings]\n1\\value=Gray\n2\\value=75\nsize=2\n");
    // The length is given because the bytes contain a NUL, which would otherwise end the literal.
    QTest::newRow("binary garbage") << QByteArray("\x7f\x00\xff[settings\n\x01size=\xfe\xfe\n=\n[\n", 26);
}

void TestScannerSelectDialog::damagedSettingsFileGivesDefaults()
{
    QFETCH(QByteArray, file);
    // The folder may not exist yet, since init removes only the file.
    QVERIFY(QDir().mkpath(QFileInfo(iniPath()).absolutePath()));
    QFile ini(iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Checks that the whole damaged content reached the disk, so the row tests the file it
    // describes.
    QCOMPARE(ini.write(file), qint64(file.size()));
    ini.close();

    ScannerSelectDialog dialog;
    dialog.show();
    QVERIFY(waitForDevices(dialog));
    QCOMPARE(texts(favourites(dialog)), QStringList());
    QCOMPARE(dialog.countAvailableDevices(), 2);

    dialog.saveSettings();
    QCOMPARE(savedFavourites(), QStringList());
    QCOMPARE(savedSettings(), pairs(Defaults));
}

void TestScannerSelectDialog::failedSaveIsReported()
{
    // A plain file where the settings folder belongs: nothing can be written.
    const QString folder = QFileInfo(iniPath()).absolutePath();
    // Removing the folder and putting a plain file of the same name there makes every write below
    // that path fail.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Its destructor runs however the test ends, even when a QVERIFY returns early, so later tests
    // get their folder back.
    struct Restore
    {
        QString folder;
        ~Restore()
        {
            QFile::remove(folder);
            QDir().mkpath(folder);
        }
    } restore{folder};

    ScannerSelectDialog dialog;
    QVERIFY(waitForDevices(dialog));
    // The dialog reports the failed write as a warning; declaring it here keeps it from counting
    // as unexpected output, and the test requires it to appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saveSettings.*cannot write.*scanner\\.ini"));
    dialog.saveSettings();
    // The blocking file is still there, so saving did not replace it.
    QVERIFY(QFileInfo(folder).isFile());
}

void TestScannerSelectDialog::comment_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("label");

    // An empty comment falls back to the device's own text, and cancelling keeps the current
    // label.
    QTest::newRow("new label") << true << "Scanner in room 12" << "Scanner in room 12";
    QTest::newRow("empty text") << true << "" << "frontend-tester [test:1]";
    QTest::newRow("cancelled") << false << "Ignored" << "frontend-tester [test:1]";
}

void TestScannerSelectDialog::comment()
{
    QFETCH(bool, confirm);
    QFETCH(QString, entered);

    ShownDialog shown;
    QVERIFY(shown.ready());
    click(available(shown.dialog), "test:0");
    click(available(shown.dialog), "test:1");

    QString prefilled;
    // Two handlers in order: the context menu's entry, then the input dialog it opens.
    shown.boxes.enqueue(ModalAnswerer::chooseMenuEntry("Add comment"));
    shown.boxes.enqueue([&prefilled, confirm, entered](QWidget *widget) {
        auto *input = qobject_cast<QInputDialog *>(widget);
        // Records the text the input dialog starts with, checked below to be the current label.
        prefilled = input->textValue();
        input->setTextValue(entered);
        confirm ? input->accept() : input->reject();
    });
    QListView *view = favourites(shown.dialog);
    // The signal is emitted directly with a point inside test:1's row, as a right click would do.
    emit view->customContextMenuRequested(view->visualRect(rowOf(view, "test:1")).center());

    // The menu has an empty title, so it reads as ": Add comment" in the "title: text" form.
    QCOMPARE(shown.boxes.shown(), (QStringList{": Add comment", "Add comment for scanner: Comment:"}));
    QCOMPARE(prefilled, QString("frontend-tester [test:1]"));
    QTEST(rowOf(view, "test:1").data().toString(), "label");
    QCOMPARE(rowOf(view, "test:0").data().toString(), QString("frontend-tester [test:0]"));

    // No menu where there is no scanner.
    emit view->customContextMenuRequested(QPoint(5, view->viewport()->height() - 5));
    QCOMPARE(shown.boxes.seen().size(), 2);

    shown.dialog.saveSettings();
    // value(1) is the second saved favourite, test:1; its first field is the label.
    QTEST(savedFavourites().value(1).section('|', 0, 0), "label");
}

void TestScannerSelectDialog::scanJobs_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("one page") << Quick << 1 << QStringList();
    Settings feeder = Quick;
    feeder.insert("source", "Automatic Document Feeder");
    // The test backend's feeder runs dry after ten sheets.
    QTest::newRow("feeder") << feeder << 10
                            << QStringList{"Information: " + QString::fromUtf8(sane_strstatus(SANE_STATUS_NO_DOCS))};
    // A value the device refuses is said before the page is scanned with
    // the device's own value.
    Settings refused = Quick;
    // test-picture is an option of the test backend; this value is refused by it.
    refused.insert("test-picture", "Mona Lisa");
    QTest::newRow("refused value")
        << refused << 1
        << QStringList{"Scanner settings: The scanner did not accept these settings:\ntest-picture = Mona Lisa"};
}

void TestScannerSelectDialog::scanJobs()
{
    QFETCH(Settings, settings);
    QFETCH(int, pages);

    // DeskScanner makes test:0 the scanner in use, with this row's settings.
    writeIni(DeskScanner, settings);
    ShownDialog desk;
    QVERIFY(desk.ready());

    child<QPushButton>(desk.dialog, "btnScan")->click();
    QVERIFY(scanning(desk.dialog));
    // Neither Escape nor the title bar ends a running job.
    QTest::keyClick(&desk.dialog, Qt::Key_Escape);
    QVERIFY(!desk.dialog.close());
    QVERIFY(desk.dialog.isVisible());

    // Acceptance marks the end of the job; with the feeder row's ten pages it can take many
    // seconds.
    QVERIFY(desk.accepted.wait(60000));
    QCOMPARE(desk.dialog.result(), int(QDialog::Accepted));
    QTEST(desk.boxes.shown(), "boxes");
    QVERIFY(idle(desk.dialog));
    // The device is closed again once the job has ended.
    QVERIFY(!deviceOpen(desk.dialog));

    const QList<QImage> images = desk.dialog.images();
    QCOMPARE(images.size(), pages);
    for (const QImage &page : images) {
        QCOMPARE(page.format(), QImage::Format_Grayscale8);
        // The test backend's 80 x 100 mm at 50 dpi.
        QCOMPARE(page.size(), QSize(157, 196));
    }

    // What the main window does with an accepted dialog.
    ImagesContainer document;
    // The pages are copied into a vector for the document and labelled "scan", which becomes its
    // last file path.
    document.addImages(std::vector<QImage>(images.cbegin(), images.cend()), QStringLiteral("scan"));
    QCOMPARE(document.size(), pages);
    QCOMPARE(document.lastFilePath(), QString("scan"));
    QCOMPARE(document.getImage(pages - 1).size(), QSize(157, 196));
}

void TestScannerSelectDialog::readErrors_data()
{
    QTest::addColumn<QString>("returnValue");
    QTest::addColumn<QString>("text");

    QTest::newRow("jammed") << "SANE_STATUS_JAMMED" << QString::fromUtf8(sane_strstatus(SANE_STATUS_JAMMED));
    QTest::newRow("cover open") << "SANE_STATUS_COVER_OPEN"
                                << QString::fromUtf8(sane_strstatus(SANE_STATUS_COVER_OPEN));
}

void TestScannerSelectDialog::readErrors()
{
    QFETCH(QString, returnValue);
    QFETCH(QString, text);

    Settings settings = Quick;
    // The read-return-value option makes the test backend end reading with that status; the
    // expected box text is SANE's own wording for it.
    settings.insert("read-return-value", returnValue);
    writeIni(DeskScanner, settings);
    ShownDialog desk;
    QVERIFY(desk.ready());

    child<QPushButton>(desk.dialog, "btnScan")->click();
    // There is no acceptance to wait for, so the test waits until the failed job has closed the
    // device.
    QVERIFY(QTest::qWaitFor([&desk] { return !deviceOpen(desk.dialog); }, 60000));

    // One box for one failure, and the dialog stays for another try.
    QCOMPARE(desk.boxes.shown(), QStringList{"Error: " + text});
    QCOMPARE(desk.boxes.seen().first().kind, QString("message"));
    QVERIFY(desk.dialog.isVisible());
    // finished never fired, so the dialog was neither accepted nor rejected.
    QCOMPARE(desk.finished.count(), 0);
    QVERIFY(idle(desk.dialog));
    QVERIFY(desk.dialog.images().isEmpty());
}

void TestScannerSelectDialog::stopButtonEndsABatchJob()
{
    Settings batch = Quick;
    batch.insert("Sane::BatchMode", "true");
    // A short delay between batch pages keeps the wait before the stop click short.
    batch.insert("Sane::BatchTimeDelay", "3");
    writeIni(DeskScanner, batch);
    ShownDialog desk;
    QVERIFY(desk.ready());

    child<QPushButton>(desk.dialog, "btnScan")->click();
    // Waits for at least one page, so the stop click lands while the batch is running and
    // something is kept.
    QVERIFY(QTest::qWaitFor([&desk] { return !desk.dialog.images().isEmpty(); }, 60000));
    child<QToolButton>(desk.dialog, "stopScanTB")->click();

    // The job ends well with the pages scanned so far.
    QVERIFY(!desk.accepted.isEmpty() || desk.accepted.wait(60000));
    QVERIFY(!desk.dialog.images().isEmpty());
    QCOMPARE(desk.boxes.shown(), QStringList());
    QVERIFY(idle(desk.dialog));
    QVERIFY(!deviceOpen(desk.dialog));
}

void TestScannerSelectDialog::setupAndScan_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("pages");
    QTest::addColumn<Settings>("saved");

    // Cancelling the form stores nothing, so saving afterwards still writes the defaults.
    QTest::newRow("cancelled") << false << 0 << Defaults;
    // What the edits below turn into: mode, resolution and the bottom-right corner change, and the
    // form writes the top-left corner as plain 0.
    Settings edited = {{"Sane::BatchMode", "false"}, {"Sane::BatchTimeDelay", "10"},
                       {"Sane::InvertColors", "false"}, {"Sane::PageSize", QStringLiteral("Custom")},
                       {"tl-x", "0"}, {"tl-y", "0"}, {"br-x", "50"}, {"br-y", "40.5"}, {"resolution", "75"},
                       {"brightness", "0"}, {"contrast", "0"}, {"compression", "JPEG"}, {"mode", "Gray"},
                       {"source", "Flatbed"}};
    QTest::newRow("edited and scanned") << true << 1 << edited;
}

void TestScannerSelectDialog::setupAndScan()
{
    QFETCH(bool, confirm);
    QFETCH(int, pages);

    // No stored settings, so the form opens with the defaults.
    writeIni(DeskScanner, {});
    ShownDialog desk;
    QVERIFY(desk.ready());

    QStringList shown;
    desk.boxes.enqueue([&shown, confirm](QWidget *widget) {
        auto *settings = qobject_cast<ScannerSettingsDialog *>(widget);
        if (!settings)
            return;
        // Filled from the stored (here: default) settings.
        shown << child<QComboBox>(*settings, "ColorModeCB")->currentText()
              << child<QComboBox>(*settings, "PermissionCB")->currentText()
              << child<QDoubleSpinBox>(*settings, "brYSB")->text();
        if (confirm) {
            auto *mode = child<QComboBox>(*settings, "ColorModeCB");
            mode->setCurrentIndex(mode->findData("Gray"));
            auto *resolution = child<QComboBox>(*settings, "PermissionCB");
            resolution->setCurrentIndex(resolution->findData("75"));
            child<QDoubleSpinBox>(*settings, "brXSB")->setValue(50);
            child<QDoubleSpinBox>(*settings, "brYSB")->setValue(40.5);
            child<QToolButton>(*settings, "scanTB")->click();
        } else {
            child<QToolButton>(*settings, "cancelTB")->click();
        }
    });
    child<QPushButton>(desk.dialog, "btnScanSetup")->click();
    QCOMPARE(desk.boxes.seen().value(0).kind, QString("ScannerSettingsDialog"));
    // The default br-y of 296.925995 shows as 296.926 in the spin box.
    QCOMPARE(shown, (QStringList{"color", "300 DPI", "296.926 mm"}));

    if (pages) {
        // Setup and scan ends with the dialog closed, so finished rather than accepted is awaited.
        QVERIFY(desk.finished.wait(60000));
        QCOMPARE(desk.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(desk.dialog.images().size(), pages);
        const QImage page = desk.dialog.images().first();
        QCOMPARE(page.format(), QImage::Format_Grayscale8);
        // 50 x 40.5 mm at 75 dpi, as the backend rounds the height.
        QCOMPARE(page.width(), 147);
        // 40.5 / 25.4 × 75 is about 119.6 lines, so heights from 119 to 121 pass; the width is 50
        // / 25.4 × 75, about 147.6, giving 147.
        QVERIFY2(page.height() >= 119 && page.height() <= 121, qPrintable(QString::number(page.height())));
    } else {
        QCOMPARE(desk.finished.count(), 0);
        QVERIFY(desk.dialog.isVisible());
    }
    // Only the form was shown: no error or information box.
    QCOMPARE(desk.boxes.seen().size(), 1);
    QVERIFY(idle(desk.dialog));
    QVERIFY(!deviceOpen(desk.dialog));

    desk.dialog.saveSettings();
    // Fetched here because only the final comparison needs it.
    QFETCH(Settings, saved);
    QCOMPARE(savedSettings(), pairs(saved));
}

void TestScannerSelectDialog::feederChosenInTheSettings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("feederEntry");
    // The Russian and English forms each show their own short word for the feeder.
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("АПД");
    QTest::newRow("English") << "en" << "ADF";
}

// The form offers its own words for the choices; the device has its own
// ("Automatic Document Feeder"). The job must run on the feeder, and the
// settings file must keep the device's word and no translated text.
void TestScannerSelectDialog::feederChosenInTheSettings()
{
    QFETCH(QString, language);
    QFETCH(QString, feederEntry);

    writeIni(DeskScanner, {});
    ShownDialog desk(language);
    QVERIFY(desk.ready());

    desk.boxes.enqueue([feederEntry](QWidget *widget) {
        auto *settings = qobject_cast<ScannerSettingsDialog *>(widget);
        if (!settings)
            return;
        auto *source = child<QComboBox>(*settings, "ScanSourceCB");
        // Chosen by visible text, as the user would, so the form has to map its word back to the
        // device's choice.
        source->setCurrentIndex(source->findText(feederEntry));
        auto *resolution = child<QComboBox>(*settings, "PermissionCB");
        resolution->setCurrentIndex(resolution->findData("75"));
        auto *mode = child<QComboBox>(*settings, "ColorModeCB");
        mode->setCurrentIndex(mode->findData("Gray"));
        child<QToolButton>(*settings, "scanTB")->click();
    });
    child<QPushButton>(desk.dialog, "btnScanSetup")->click();
    // Ten feeder pages take longer, hence the larger timeout.
    QVERIFY(desk.finished.wait(120000));
    QCOMPARE(desk.dialog.result(), int(QDialog::Accepted));
    // The test backend's feeder runs dry after ten sheets; nothing refused.
    QCOMPARE(desk.dialog.images().size(), 10);
    // The settings form is the first of two windows.
    QCOMPARE(desk.boxes.seen().size(), 2);
    QCOMPARE(desk.boxes.seen().at(0).kind, QString("ScannerSettingsDialog"));

    desk.dialog.saveSettings();
    QMap<QString, QString> saved;
    for (const auto &entry : savedSettings())
        saved.insert(entry.first, entry.second);
    QCOMPARE(saved.value("source"), QString("Automatic Document Feeder"));
    QCOMPARE(saved.value("Sane::PageSize"), QString("Custom"));
    // A loaded translation also applies to dialogs created later, so English is put back for the
    // tests that follow.
    desk.dialog.loadTranslation("en");
}

void TestScannerSelectDialog::russianAndEnglish()
{
    ShownDialog shown;
    QVERIFY(shown.ready());
    // The English forms are read before switching, to compare each widget's text with its Russian
    // form.
    ScannerSettingsDialog englishSettings;
    PasswordDialog englishPassword;
    const auto englishTexts = visibleTexts(shown.dialog);
    const auto englishSettingsTexts = visibleTexts(englishSettings);
    const auto englishPasswordTexts = visibleTexts(englishPassword);

    shown.dialog.loadTranslation("ru");
    QCOMPARE(shown.dialog.windowTitle(), QString::fromUtf8("Выберите сканер"));
    QCOMPARE(child<QPushButton>(shown.dialog, "btnScanSetup")->text(), QString::fromUtf8("Настроить и сканировать"));
    child<QPushButton>(shown.dialog, "btnScan")->click();
    // Boxes raised after the switch are in Russian too.
    QCOMPARE(shown.boxes.shown(), QStringList{QString::fromUtf8("Информация: Сканирующее устройство не активировано")});

    // Every visible text has its Russian form; the resolutions and "JPEG"
    // read the same in both languages.
    const QStringList same = {"75 DPI", "100 DPI", "150 DPI", "200 DPI", "300 DPI", "600 DPI", "1200 DPI", "JPEG"};
    // Created after the switch, so they are built in Russian.
    ScannerSettingsDialog russianSettings;
    PasswordDialog russianPassword;
    const QList<QPair<QMap<QString, QString>, QMap<QString, QString>>> forms = {
        {englishTexts, visibleTexts(shown.dialog)},
        {englishSettingsTexts, visibleTexts(russianSettings)},
        {englishPasswordTexts, visibleTexts(russianPassword)}};
    for (const auto &form : forms) {
        // Equal keys mean the same widgets and combo entries exist in both languages.
        QCOMPARE(form.second.keys(), form.first.keys());
        for (auto it = form.first.cbegin(); it != form.first.cend(); ++it) {
            // Empty texts and the entries in same may read alike in both languages.
            if (it.value().isEmpty() || same.contains(it.value()))
                continue;
            if (form.second.value(it.key()) == it.value())
                QFAIL(qPrintable("untranslated: " + it.key() + " \"" + it.value() + "\""));
        }
    }
    QCOMPARE(child<QComboBox>(russianSettings, "ColorModeCB")->itemText(2), QString::fromUtf8("Цветной"));
    QCOMPARE(child<QDoubleSpinBox>(russianSettings, "brXSB")->suffix(), QString::fromUtf8(" мм"));

    // Any other language leaves the texts to the application's catalogue.
    for (const QString &language : QStringList{"en", "ru", "de"}) {
        shown.dialog.loadTranslation(language);
        QCOMPARE(shown.dialog.windowTitle(),
                 language == "ru" ? QString::fromUtf8("Выберите сканер") : QString("Select Scanner"));
    }
    // Once English is loaded again, every text of the dialog and of a new settings form matches
    // the first reading.
    QCOMPARE(visibleTexts(shown.dialog), englishTexts);
    ScannerSettingsDialog settingsAgain;
    QCOMPARE(visibleTexts(settingsAgain), englishSettingsTexts);
}

void TestScannerSelectDialog::addFromScannerAsTheWindowDoesIt()
{
    writeIni(DeskScanner, Quick);
    // instance() gives one shared dialog; the second call returns the same pointer.
    ScannerSelectDialog *dialog = ScannerSelectDialog::instance();
    QCOMPARE(ScannerSelectDialog::instance(), dialog);
    ImagesContainer document;
    ModalAnswerer boxes;

    // Scanned: the pages join the document as "scan".
    boxes.enqueue([](QWidget *widget) {
        auto *shown = qobject_cast<ScannerSelectDialog *>(widget);
        // exec shows the dialog while it is still searching, so the handler waits; if the search
        // never ends it rejects, making exec return and the comparison fail.
        if (!QTest::qWaitFor([shown] { return shown->isEnabled(); }, 60000)) {
            shown->done(QDialog::Rejected);
            return;
        }
        child<QPushButton>(*shown, "btnScan")->click();
    });
    dialog->loadTranslation("en");
    // exec returns only after the scan job has accepted the dialog.
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    const QList<QImage> images = dialog->images();
    document.addImages(std::vector<QImage>(images.cbegin(), images.cend()), QStringLiteral("scan"));
    dialog->saveSettings();
    QCOMPARE(document.size(), 1);
    QCOMPARE(document.lastFilePath(), QString("scan"));
    // The stored favourite is saved back as it was read.
    QCOMPARE(savedFavourites(), QStringList{"Desk scanner|test:0|true"});

    // Cancelled: nothing to add, and the shared dialog is ready again.
    boxes.enqueue([](QWidget *widget) { child<QPushButton>(*widget, "btnCancel")->click(); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // seen() keeps every window from both runs: the dialog once for each exec.
    QCOMPARE(boxes.seen().size(), 2);
    // After a cancel the shared dialog shows its idle controls, ready for the next exec.
    QVERIFY(idle(*dialog));
}

QTEST_MAIN(TestScannerSelectDialog)
#include "tst_scannerselectdialog.moc"
