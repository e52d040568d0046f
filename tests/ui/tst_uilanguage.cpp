// The Russian and English interface: the language chosen at start, switching
// in Preferences without a restart, and the completeness of the catalogues.
#include "FRService.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "ModalAnswerer.h"
#include "ScannerSelectDialog.h"
#include "SettingsForm.h"
#include "VorlixOCRAboutDialog.h"
#include "VorlixOCRMainWindow.h"
#include "VorlixResources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// When this variable is set, main runs runFirstStart instead of the tests;
// firstStartFollowsTheSystemLocale sets it for the child it starts.
const char kChildVariable[] = "VORLIX_UILANGUAGE_FIRST_START";
// Prefixes the one line of the child's stdout that the parent parses; any other output is ignored.
const char kChildMarker[] = "FIRST-START ";

QString tsPath(const char *name)
{
    // VORLIX_TRANSLATIONS_DIR is a string literal defined by the build, joined to "/" at compile
    // time.
    return QStringLiteral(VORLIX_TRANSLATIONS_DIR "/") + QLatin1String(name);
}

// Qt's own catalogue answers this one; the application's never does.
QString qtCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// Qt's Russian "Cancel", or the English one when the build found no Russian
// catalogue of Qt's to embed (it warns at configure time).
QString expectedQtCancel(const QString &russian)
{
    // The build embeds Qt's Russian catalogue at this resource path when it has one; without it,
    // Qt's own texts stay English in every language.
    if (QFile::exists(QStringLiteral(":/translations/build/qtbase_ru.qm")))
        return russian;
    qWarning("qtbase_ru.qm is not embedded: Qt's own texts stay English");
    return QStringLiteral("Cancel");
}

// What the window shows, as one JSON object.
QJsonObject windowTexts(VorlixOCRMainWindow *window)
{
    // Returns nullptr for an unknown name, and the object below dereferences it, so the names must
    // exist in the window.
    auto action = [window](const char *name) {
        return window->findChild<QAction *>(QLatin1String(name));
    };
    // These keys are the ones firstStartFollowsTheSystemLocale reads back from the child's report.
    return QJsonObject{
        {QStringLiteral("file"), window->findChild<QMenu *>(QStringLiteral("menuOpen"))->title()},
        {QStringLiteral("scan"), action("action_AddScanner")->text()},
        {QStringLiteral("fit"), action("action_ScreenFit")->text()},
        {QStringLiteral("status"), window->statusLabel()->text()},
        {QStringLiteral("qtCancel"), qtCancelText()},
    };
}

// The first start in a process of its own: the system locale is read once
// per process. Prints the window's texts and the stored language after the
// window has gone.
int runFirstStart(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application name is set before any QSettings is made, so the clear and the later read
    // use the same store the window uses. Clearing leaves no stored UiLanguage, which is what
    // makes this a first start.
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    QSettings().clear();
    QJsonObject result;
    {
        // The inner scope destroys the window, then the answerer, before "stored" is read.
        // Destroying the window writes UiLanguage, so reading it earlier would miss the saved
        // code.
        ModalAnswerer answerer;
        VorlixOCRMainWindow window;
        result = windowTexts(&window);
        // The parent compares this with the expected stored code: "ru" for the Russian locale and
        // "en" otherwise. The call must pick its first argument under Russian and its second under
        // any other language.
        result.insert(QStringLiteral("textForUiLanguage"),
                      ocr::GlobalSettings::instance()->textForUiLanguage(QStringLiteral("ru"),
                                                                         QStringLiteral("en")));
    }
    result.insert(QStringLiteral("stored"), QSettings().value(QStringLiteral("UiLanguage")).toString());
    // The report is one compact JSON line, so the parent can split stdout on newlines.
    QTextStream(stdout) << kChildMarker
                        << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact))
                        << '\n';
    return 0;
}

// One message of a Qt Linguist .ts file. context comes from the enclosing <name> element, and type
// is the translation's type attribute, empty for a finished translation.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;
};

// Reads the whole file in one pass; an unreadable or malformed file stops the run through qFatal,
// not by failing a single test.
QVector<TsMessage> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QVector<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        // The current context lasts until the next <name>, so each following message is tagged
        // with it.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            TsMessage message{context, {}, {}, {}, {}};
            // readNextStartElement walks only the children of this <message> and returns false at
            // its end tag.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    // IncludeChildElements lets a translation with child elements, such as plural
                    // forms, be read as the concatenation of their text instead of giving an
                    // error.
                    message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    // Other children, such as locations, are skipped so the loop stays inside the
                    // message.
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        qFatal("cannot parse %s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Collects the %-digit markers as a set. Only one digit is taken, so "%10" counts as "%1"; repeats
// collapse, so "%1 of %1" gives {"%1"}, as does "%1".
QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT

private:
    // cleanup resets the window before the answerer, so the answerer is still there for anything
    // the window shows while it closes.
    std::unique_ptr<VorlixOCRMainWindow> m_window;
    std::unique_ptr<ModalAnswerer> m_answerer;

    // A window started with the given stored "UiLanguage".
    void startWith(const QString &stored)
    {
        // The old window goes first, because destroying it saves its UiLanguage and would
        // overwrite the value written next. The global interface language is cleared, so the new
        // window takes its language from the stored setting, not from the previous test.
        m_window.reset();
        QSettings().clear();
        QSettings().setValue(QStringLiteral("UiLanguage"), stored);
        ocr::GlobalSettings::instance()->setUiLanguage(QString());
        m_window = std::make_unique<VorlixOCRMainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    template <typename T>
    T *child(QObject *parent, const char *name) const
    {
        // A missing child stops the run with its name, instead of letting the test dereference
        // nullptr.
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

private slots:
    // Each test gets a fresh answerer, so take() sees only that test's modal boxes.
    void init() { m_answerer = std::make_unique<ModalAnswerer>(); }

    void cleanup()
    {
        m_window.reset();
        m_answerer.reset();
    }

    void firstStartFollowsTheSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QString>("statusPrefix");
        QTest::addColumn<QString>("qtCancel");

        // Columns: locale given to the child, code it must store, the Scan action, the Best Fit
        // action, the start of the status line, then Qt's Cancel.
        QTest::newRow("ru_RU") << "ru_RU.UTF-8" << "ru" << "Отсканировать и вставить"
                               << "По размеру экрана" << "Языки распознавания: " << "Отмена";
        QTest::newRow("en_US") << "en_US.UTF-8" << "en" << "Scan" << "Best Fit"
                               << "Selected recognition languages: " << "Cancel";
        // No language in the locale, or one without a catalogue: English
        // throughout, messages included.
        QTest::newRow("C") << "C.UTF-8" << "en" << "Scan" << "Best Fit"
                           << "Selected recognition languages: " << "Cancel";
        QTest::newRow("de_DE") << "de_DE.UTF-8" << "en" << "Scan" << "Best Fit"
                               << "Selected recognition languages: " << "Cancel";
    }

    void firstStartFollowsTheSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, scan);
        QFETCH(QString, fit);
        QFETCH(QString, statusPrefix);
        QFETCH(QString, qtCancel);

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
        // The same locale goes into all three variables, so neither an inherited LC_ALL nor
        // LC_MESSAGES can override LANG. LANGUAGE is removed because a list there can take
        // precedence over them for the message language.
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            environment.insert(QLatin1String(variable), locale);
        environment.remove(QStringLiteral("LANGUAGE"));
        child.setProcessEnvironment(environment);
        // The child's stderr goes straight to the test log; only its stdout is captured for the
        // report.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child is this same executable; the variable set above sends its main to
        // runFirstStart.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // Waits up to 120000 ms, that is two minutes, for the child to exit.
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);

        QJsonObject result;
        // If several marker lines appear, the last one wins; mid drops the marker before the JSON
        // is parsed.
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith(kChildMarker))
                result = QJsonDocument::fromJson(line.mid(int(qstrlen(kChildMarker)))).object();
        }
        QVERIFY2(!result.isEmpty(), "no report from the first start");
        QCOMPARE(result.value(QStringLiteral("stored")).toString(), stored);
        QCOMPARE(result.value(QStringLiteral("scan")).toString(), scan);
        QCOMPARE(result.value(QStringLiteral("fit")).toString(), fit);
        QVERIFY2(result.value(QStringLiteral("status")).toString().startsWith(statusPrefix),
                 qPrintable(result.value(QStringLiteral("status")).toString()));
        QCOMPARE(result.value(QStringLiteral("textForUiLanguage")).toString(), stored);
        // The expected Cancel falls back to English when Qt's Russian catalogue is not embedded.
        QCOMPARE(result.value(QStringLiteral("qtCancel")).toString(), expectedQtCancel(qtCancel));
    }

    void storedLanguageChoosesTheCatalogue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("statusPrefix");
        QTest::addColumn<int>("comboIndex");

        // The last column is the expected combo index: 0 for Russian and 1 for English.
        QTest::newRow("ru") << "ru" << "ru" << "Файл" << "Отсканировать и вставить"
                            << "Языки распознавания: " << 0;
        QTest::newRow("en") << "en" << "en" << "File" << "Scan"
                            << "Selected recognition languages: " << 1;
        // A language without a catalogue is English everywhere, also in the
        // texts chosen by language code and in the code saved at exit.
        QTest::newRow("de") << "de" << "en" << "File" << "Scan"
                            << "Selected recognition languages: " << 1;
        // The stored code is compared as written, so "RU" is not taken for "ru" and falls back to
        // English.
        QTest::newRow("RU, case matters") << "RU" << "en" << "File" << "Scan"
                                          << "Selected recognition languages: " << 1;
    }

    void storedLanguageChoosesTheCatalogue()
    {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, scan);
        QFETCH(QString, statusPrefix);
        QFETCH(int, comboIndex);

        startWith(stored);
        ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
        QCOMPARE(settings->uiLanguage(), language);
        QCOMPARE(child<QMenu>(m_window.get(), "menuOpen")->title(), file);
        QCOMPARE(child<QAction>(m_window.get(), "action_AddScanner")->text(), scan);
        QVERIFY2(m_window->statusLabel()->text().startsWith(statusPrefix),
                 qPrintable(m_window->statusLabel()->text()));
        QCOMPARE(child<QComboBox>(m_window->settingsForm(), "comboBoxLang")->currentIndex(), comboIndex);

        // Destroying the window writes the language in use, so "de" and "RU" are saved as "en".
        m_window.reset();
        QCOMPARE(QSettings().value(QStringLiteral("UiLanguage")).toString(), language);
    }

    void loadFailuresAndSystemNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("importRunning");
        QTest::addColumn<QString>("red");
        QTest::newRow("ru") << "ru" << "Невозможно загрузить выбранный файл!" << "Идёт импорт файлов"
                            << "РЕД ОС";
        QTest::newRow("en") << "en" << "Cannot load selected files!" << "An import is in progress"
                            << "RED OS";
    }

    // The heading of a load failure stands on its own line above the file
    // name; a refusal during an import reads as one line. A distribution
    // keeps its own name unless it has a Russian one.
    void loadFailuresAndSystemNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, heading);
        QFETCH(QString, importRunning);
        QFETCH(QString, red);

        startWith(stored);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        // A file that does not decode as an image gives exactly one modal message: the heading, a
        // newline, then the path.
        m_window->loadSelectedFiles({broken});
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, heading + QLatin1Char('\n') + broken);

        QStringList pages;
        for (const char *name : {"one.png", "two.png"}) {
            QImage page(20, 10, QImage::Format_RGB32);
            page.fill(Qt::white);
            pages << dir.filePath(QLatin1String(name));
            QVERIFY(page.save(pages.last()));
        }
        QString status;
        // The first pages-inserted signal comes while the import is still running; a second load
        // is tried inside it and the status bar is read at once. Once status is set, later
        // insertions do nothing.
        connect(m_window->container(), &ImagesContainer::signal_pagesInserted, this,
                [&](size_t, size_t) {
                    if (status.isEmpty()) {
                        m_window->loadSelectedFiles({pages.first()});
                        status = m_window->statusBar()->currentMessage();
                    }
                });
        m_window->loadSelectedFiles(pages);
        QCOMPARE(status, heading + QLatin1Char(' ') + importRunning);
        // The refusal during an import appears only in the status bar, never as a modal box.
        QVERIFY(m_answerer->take().isEmpty());

        QCOMPARE(VorlixOCRAboutDialog::systemName(QStringLiteral("altlinux")),
                 QStringLiteral("ALT Workstation"));
        QCOMPARE(VorlixOCRAboutDialog::systemName(QStringLiteral("astra")), QStringLiteral("Astra Linux"));
        // Of the three ids checked, only this one's name changes with the data row.
        QCOMPARE(VorlixOCRAboutDialog::systemName(QStringLiteral("redos")), red);
    }

    void switchingInPreferences_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<QStringList>("texts"); // File menu, OCR action, rotation tool tip,
                                                // running-titles tool tip, pictures mode tool tip,
                                                // Apply button, Qt's Cancel
        QTest::addColumn<QString>("statusPrefix");
        QTest::addColumn<QString>("russianLanguageName");

        QTest::newRow("ru to en")
            << "ru" << 1
            << QStringList{"File", "Recognize (OCR)", "Rotate page 90° CW", "Keep Headlines",
                           "Image over text", "Apply", "Cancel"}
            << "Selected recognition languages: " << "Russian";
        QTest::newRow("en to ru")
            << "en" << 0
            << QStringList{"Файл", "Распознать (OCR)", "Повернуть на 90°", "Сохранить заголовки",
                           "Изображение в тексте", "Применить", "Отмена"}
            << "Языки распознавания: " << "Русский";
    }

    void switchingInPreferences()
    {
        QFETCH(QString, from);
        QFETCH(int, toIndex);
        QFETCH(QStringList, texts);
        QFETCH(QString, statusPrefix);
        QFETCH(QString, russianLanguageName);

        // The preview controls are enabled by hand, since a disabled button ignores mouse clicks.
        // The tool-tip check shows that the pictures mode has really moved, so the later equality
        // proves a reset.
        startWith(from);
        // Mode buttons moved away from their first states, as after a look
        // at other layouts.
        child<QWidget>(m_window.get(), "previewControlsWidget")->setEnabled(true);
        QTest::mouseClick(child<QPushButton>(m_window.get(), "previewLayoutButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(m_window.get(), "previewPicturesButton"), Qt::LeftButton);
        QVERIFY(child<QPushButton>(m_window.get(), "previewPicturesButton")->toolTip() != texts.at(4));

        SettingsForm *form = m_window->settingsForm();
        // Triggering the action opens the form, whose combo and boxes then change before one
        // Apply.
        child<QAction>(m_window.get(), "action_Pref")->trigger();
        child<QComboBox>(form, "comboBoxLang")->setCurrentIndex(toIndex);
        // English leaves the recognition languages in the same Apply.
        for (QCheckBox *box : form->checkBoxes()) {
            if (box->whatsThis() == QLatin1String("English"))
                box->setChecked(false);
        }
        // One click applies the interface language and the recognition languages together.
        QTest::mouseClick(child<QPushButton>(form, "btnApply"), Qt::LeftButton);

        QCOMPARE(child<QMenu>(m_window.get(), "menuOpen")->title(), texts.at(0));
        QCOMPARE(child<QAction>(m_window.get(), "action_OCR")->text(), texts.at(1));
        QCOMPARE(child<QAction>(m_window.get(), "action_PageRotate90Cw")->toolTip(), texts.at(2));
        QCOMPARE(child<QPushButton>(m_window.get(), "previewRunTitlesButton")->toolTip(), texts.at(3));
        QCOMPARE(child<QPushButton>(m_window.get(), "previewPicturesButton")->toolTip(), texts.at(4));
        QCOMPARE(child<QPushButton>(form, "btnApply")->text(), texts.at(5));
        QCOMPARE(qtCancelText(), expectedQtCancel(texts.at(6)));

        // The status line speaks the new language, the languages' names too.
        QCOMPARE(m_window->statusLabel()->text(), statusPrefix + russianLanguageName);
        QCOMPARE(ocr::GlobalSettings::instance()->recognitionLanguages(), QStringList{"Russian"});

        // The mode buttons are back in their first states.
        QCOMPARE(m_window->service()->layoutMode(), FRExportSettings::ExactCopy);
        QCOMPARE(m_window->service()->imageMode(), FRExportSettings::ImageOnText);

        // Shortcuts keep their key sequences in both languages.
        QCOMPARE(child<QAction>(m_window.get(), "action_PageRotate90Cw")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Right));
        QCOMPARE(child<QAction>(m_window.get(), "action_PageRotate180")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Down));

        // The language-change events that the installation posted change
        // nothing any more.
        QCoreApplication::processEvents();
        QCOMPARE(child<QPushButton>(m_window.get(), "previewPicturesButton")->toolTip(), texts.at(4));
        QCOMPARE(child<QMenu>(m_window.get(), "menuOpen")->title(), texts.at(0));
    }

    void navigationSurvivesALanguageChange()
    {
        startWith(QStringLiteral("en"));
        // As the navigation shows it for page 3 of 7.
        auto *count = child<QLabel>(m_window.get(), "pagesCountLabel");
        auto *page = child<QWidget>(m_window.get(), "pageLineEdit");
        count->setText(QStringLiteral(" / 7"));
        page->setProperty("text", QStringLiteral("3"));
        // The slot is invoked through the meta-object by name, as Preferences would. The page
        // count and page number set above must not be reset by the retranslation.
        QMetaObject::invokeMethod(m_window.get(), "slot_languageChanged",
                                  Q_ARG(QString, QStringLiteral("ru")));
        QCoreApplication::processEvents();
        QCOMPARE(count->text(), QStringLiteral(" / 7"));
        QCOMPARE(page->property("text").toString(), QStringLiteral("3"));
    }

    // A switch speaks to the scanner dialog only once it exists: making it
    // would start a search for scanners.
    void switchLeavesScannersAlone()
    {
        using SaneCore::ScannerSelectDialog;
        startWith(QStringLiteral("en"));
        // Checked before and after the switch: a switch alone must not create the dialog.
        QVERIFY(!ScannerSelectDialog::hasInstance());
        QMetaObject::invokeMethod(m_window.get(), "slot_languageChanged",
                                  Q_ARG(QString, QStringLiteral("ru")));
        QVERIFY(!ScannerSelectDialog::hasInstance());

        // The dialog made later follows the next switch. Its search ends
        // first, so the process never ends during one.
        ScannerSelectDialog *dialog = ScannerSelectDialog::instance();
        QVERIFY(ScannerSelectDialog::hasInstance());
        QVERIFY(QTest::qWaitFor([dialog] { return dialog->isEnabled(); }, 60000));
        // Switching to English and back checks that the existing dialog's title follows both ways.
        QMetaObject::invokeMethod(m_window.get(), "slot_languageChanged",
                                  Q_ARG(QString, QStringLiteral("en")));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Scanner"));
        QMetaObject::invokeMethod(m_window.get(), "slot_languageChanged",
                                  Q_ARG(QString, QStringLiteral("ru")));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Выберите сканер"));
    }

    void russianCatalogueIsComplete()
    {
        const QVector<TsMessage> messages = readTs(tsPath("vorlixocr_ru.ts"));
        QTranslator compiled;
        // The compiled catalogue is the one embedded in the resources, loaded from the build's
        // resource path.
        QVERIFY(compiled.load(QStringLiteral(":/translations/build/vorlixocr_ru.qm")));

        QSet<QString> contexts;
        QStringList faults;
        for (const TsMessage &m : messages) {
            contexts.insert(m.context);
            const QString where = m.context + QStringLiteral(": ") + m.source;
            // Any type attribute, such as unfinished, or a blank translation marks the message as
            // untranslated; continue skips the other checks, so each message is reported once.
            if (!m.type.isEmpty() || m.translation.trimmed().isEmpty()) {
                faults << QStringLiteral("untranslated ") + where;
                continue;
            }
            if (placeholders(m.translation) != placeholders(m.source))
                faults << QStringLiteral("placeholders differ in ") + where;
            // The embedded catalogue is the one in the sources.
            const QString shown = compiled.translate(m.context.toUtf8().constData(),
                                                     m.source.toUtf8().constData(),
                                                     m.comment.isEmpty() ? nullptr
                                                                         : m.comment.toUtf8().constData());
            if (shown != m.translation)
                faults << QStringLiteral("compiled catalogue differs in ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Each context listed must have at least one message in the Russian catalogue.
        for (const char *context : {"CommandLineParser", "TranslateMenu", "FRService",
                                    "SaneCore::Interface", "PasswordDialog", "VorlixOCRMainWindow",
                                    "SettingsForm", "PasswordsPermissionsDialog"})
            QVERIFY2(contexts.contains(QLatin1String(context)), context);
    }

    void englishCatalogueKeepsPlaceholdersAndShortcuts()
    {
        QStringList faults;
        QHash<QString, QString> english;
        // The English catalogue is keyed by context and source joined with '|'; only finished,
        // non-empty translations are kept, and only these are checked for placeholders.
        for (const TsMessage &m : readTs(tsPath("vorlixocr_en.ts"))) {
            if (m.type.isEmpty() && !m.translation.isEmpty()) {
                english.insert(m.context + QLatin1Char('|') + m.source, m.translation);
                if (placeholders(m.translation) != placeholders(m.source))
                    faults << m.context + QStringLiteral(": ") + m.source;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        int shortcuts = 0;
        for (const TsMessage &m : readTs(tsPath("vorlixocr_ru.ts"))) {
            // A key sequence is the same in both languages.
            if (m.source.contains(QRegularExpression(QStringLiteral("^(Ctrl|Alt|Shift)\\+")))) {
                ++shortcuts;
                QCOMPARE(m.translation, m.source);
                QCOMPARE(english.value(m.context + QLatin1Char('|') + m.source, m.source), m.source);
            }
        }
        // At least one shortcut must be found, so a regex that matches nothing cannot pass
        // unnoticed.
        QVERIFY(shortcuts > 0);
    }

    void catalogueHoldsEverySourceText()
    {
        const QString lupdate = QStringLiteral(VORLIX_LUPDATE);
        // VORLIX_LUPDATE may be empty or point to no executable; the test is skipped then, not
        // failed.
        if (lupdate.isEmpty() || !QFileInfo(lupdate).isExecutable())
            QSKIP("lupdate is not available");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QStringList arguments;
        // Only folders that exist are passed to lupdate.
        for (const char *folder : {"app", "core", "pagestore", "recognition", "ui", "scanning"}) {
            const QString path = QStringLiteral(VORLIX_SOURCE_ROOT "/") + QLatin1String(folder);
            if (QFileInfo(path).isDir())
                arguments << path;
        }
        // -ts writes the fresh scan into the temporary directory, so the source catalogues are
        // never touched.
        arguments << QStringLiteral("-silent") << QStringLiteral("-ts") << fresh;
        QProcess process;
        process.start(lupdate, arguments);
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 0);

        // Messages are matched on context and source only; two that differ just in their comment
        // count as one.
        QSet<QString> catalogued;
        for (const TsMessage &m : readTs(tsPath("vorlixocr_ru.ts")))
            catalogued.insert(m.context + QLatin1Char('|') + m.source);
        QStringList missing;
        for (const TsMessage &m : readTs(fresh)) {
            if (!catalogued.contains(m.context + QLatin1Char('|') + m.source))
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("run scripts/update-translations.sh and translate:\n")
                            + missing.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    // Qt requires this attribute before any QApplication exists, so it is set before either branch
    // builds one. initResources comes first too, so both the test process and the child find the
    // embedded catalogues.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    vorlix::initResources();
    // The child branch returns before the test's QApplication is made, since runFirstStart builds
    // its own.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runFirstStart(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uilanguage.moc"
