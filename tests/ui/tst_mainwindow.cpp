// The workstation window on the offscreen platform with the real page store
// and recognition service: construction state, pages, navigation, zoom,
// thumbnails, recognition, export, the password button and Preferences.
#include "ExportController.h"
#include "ExportTarget.h"
#include "FRService.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "ModalAnswerer.h"
#include "PageFixtures.h"
#include "PageNavigationController.h"
#include "QIntValidatorZeroFix.h"
#include "SettingsForm.h"
#include "StartFolder.h"
#include "TestSupport.h"
#include "VorlixOCRMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedPointer>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>

#include <memory>

namespace {

// Builds a solid-colour page; the 200 by 100 default gives the 2 : 1 shape that the zoom, fit and
// thumbnail cases compute their expected sizes from, while the tall-page case passes its own size.
QImage colouredPage(const QColor &color, int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Returns the first size the icon lists, or a default-constructed invalid QSize when it lists
// none, because value(0) on an empty list yields a default value; the thumbnail cases compare
// these sizes before and after a rotation.
QSize iconSize(const QIcon &icon)
{
    return icon.availableSizes().value(0);
}

// The colour at the middle of an icon's largest pixmap.
QColor iconColour(const QIcon &icon)
{
    // Takes the first listed size and falls back to 64 by 64 for an icon that lists none, so there
    // is always a pixmap to sample; every test page is one solid colour, so the centre pixel
    // identifies which page a thumbnail shows.
    const QList<QSize> sizes = icon.availableSizes();
    const QSize size = sizes.isEmpty() ? QSize(64, 64) : sizes.first();
    const QImage image = icon.pixmap(size).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Records the URLs the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Filled in the order the desktop handler is called; the help-page case expects exactly one
    // entry per triggered action.
    QList<QUrl> urls;
public slots:
    // Registered by name through QDesktopServices::setUrlHandler, which then calls this slot with
    // the URL instead of opening it, so the slot name and signature must stay as they are.
    void open(const QUrl &url) { urls.append(url); }
};

// Drives the real window through QtTest: init builds a fresh window, temporary folder and modal
// answerer before every case, and cleanup destroys them afterwards, so no case sees another's
// pages, settings or queued answers.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Looks a widget or action up by object name anywhere under the window; qFatal aborts the
    // whole run on a missing name, so a renamed object fails loudly instead of the following check
    // dereferencing null.
    template <typename T>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    // The thumbnail list, which the cases expect hidden until a page is loaded and hidden again
    // once the document is emptied.
    QListWidget *thumbs() const { return child<QListWidget>("thumbsListWidget"); }
    QString writePage(const QString &name, const QImage &image) const
    {
        // Always writes PNG data whatever the name's suffix, which lets openFileBySuffix store a
        // valid image under a .PNG or .txt name so that only the suffix decides whether it is
        // accepted.
        const QString path = m_files->filePath(name);
        image.save(path, "PNG");
        return path;
    }
    void addColouredPages(const QList<QColor> &colours)
    {
        // Names follow the index, so a second call in one case rewrites page0.png and so on; the
        // cases that call twice check counts, selection and zoom, not the earlier pages' colours.
        QStringList paths;
        for (int i = 0; i < colours.size(); ++i)
            paths << writePage(QStringLiteral("page%1.png").arg(i), colouredPage(colours[i]));
        // Loads all paths as one selection, the same entry point the nested-load and import cases
        // use.
        m_window->loadSelectedFiles(paths);
    }
    bool recognise()
    {
        // Appends the English fixture page straight to the container, bypassing file loading, then
        // calls the recognition slot by name; on the GUI thread the default connection runs it
        // inline, so recognition has finished when this returns. The result is false only when no
        // such invokable slot exists, which every caller checks.
        m_window->container()->addImage(PageFixtures::englishPlain(), QStringLiteral("scan"));
        return QMetaObject::invokeMethod(m_window.get(), "on_action_OCR_triggered");
    }

    // Recreated for every case by init and reset first in cleanup, so the window is gone before
    // the folder its pages came from is deleted.
    std::unique_ptr<VorlixOCRMainWindow> m_window;
    // Holds every file a case writes; QTemporaryDir deletes the folder and its contents when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_files;
    // Queue of answers for the modal dialogs a case expects, plus the record of those shown; cases
    // read and clear that record with take(), and those that expect no dialog check it is empty.
    std::unique_ptr<ModalAnswerer> m_answerer;

private slots:
    void init()
    {
        // Every case starts from a first run: nothing remembered.
        QSettings().clear();
        // English is set before the window exists, so every expected label, tool tip and message
        // text in these cases is the English one.
        ocr::GlobalSettings::instance()->setUiLanguage(QStringLiteral("en"));
        m_files = std::make_unique<QTemporaryDir>();
        m_answerer = std::make_unique<ModalAnswerer>();
        // Built after the settings are cleared and the answerer exists, so the constructor sees a
        // first run and any modal it raises can be answered.
        m_window = std::make_unique<VorlixOCRMainWindow>();
        // 1000 by 700 is the baseline size the fit-mode case later shrinks from; the window must
        // be exposed before mouse clicks and visibility checks mean anything.
        m_window->resize(1000, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Destroyed in the reverse order of creation.
        m_window.reset();
        m_answerer.reset();
        m_files.reset();
    }

    // Checks a freshly built window with no pages: hidden and disabled controls, 100 % zoom, which
    // actions start enabled or invisible, the toolbar layout, the checked state of the six preview
    // buttons and the service's default layout and image modes.
    void constructionState()
    {
        QVERIFY(thumbs()->isHidden());
        QVERIFY(child<QWidget>("pageNavigationWidget")->isHidden());
        QVERIFY(child<QProgressBar>("progressBar")->isHidden());
        QVERIFY(!child<QWidget>("previewControlsWidget")->isEnabled());
        QVERIFY(!child<QMenu>("menu_Export")->isEnabled());
        QCOMPARE(m_window->zoom(), size_t(100));

        // Image and PDF saving of pages stay enabled before any page exists; each list is checked
        // name by name and the failing name is printed.
        const QStringList enabled = {"action_AddFile", "action_About", "action_Quit",
                                     "action_AddScanner", "action_Pref", "action_ExportImage",
                                     "action_ExportPDF"};
        const QStringList disabled = {"action_Export", "action_OCR", "action_PageUp",
                                      "action_PageDown", "action_PageDelete",
                                      "action_DocumentClear", "action_PageRotate90Cw",
                                      "action_PageRotate90Ccw", "action_PageRotate180",
                                      "action_ScreenFit", "action_ZoomIn", "action_ZoomOut",
                                      "action_SaveProjectAsPdf"};
        for (const QString &name : enabled)
            QVERIFY2(action(name.toLatin1())->isEnabled(), qPrintable(name));
        for (const QString &name : disabled)
            QVERIFY2(!action(name.toLatin1())->isEnabled(), qPrintable(name));
        // These three start invisible; the help-page case still triggers the two help actions
        // directly.
        for (const char *name : {"action_SaveProjectAsPdf", "actionHot_keys", "actionTips"})
            QVERIFY2(!action(name)->isVisible(), name);
        QVERIFY(action("action_ScreenFit")->isCheckable());
        QCOMPARE(action("action_OCR")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));

        // The spacer pushes the three zoom actions to the right end.
        const QList<QAction *> tools = child<QToolBar>("toolBar")->actions();
        // The count includes any action QToolBar creates for an added widget such as the spacer,
        // so adding or removing a tool changes it.
        QCOMPARE(tools.size(), 22);
        QCOMPARE(tools.at(tools.size() - 3), action("action_ZoomIn"));
        QCOMPARE(tools.last(), action("action_ScreenFit"));

        for (const char *button : {"previewColorsButton", "previewRunTitlesButton",
                                   "previewWriteUrlsButton"})
            QVERIFY2(child<QPushButton>(button)->isChecked(), button);
        for (const char *button : {"previewLinesButton", "previewHighlightErrorsButton",
                                   "previewPasswordButton"})
            QVERIFY2(!child<QPushButton>(button)->isChecked(), button);
        // ExactCopy and ImageOnText are the defaults; languageChangeResetsTheModeButtons expects
        // the language-change slot to restore exactly these.
        QCOMPARE(m_window->service()->layoutMode(), FRExportSettings::ExactCopy);
        QCOMPARE(m_window->service()->imageMode(), FRExportSettings::ImageOnText);
    }

    void firstStartWithoutLanguageNamesTheLanguages()
    {
        // The C locale gives no language code to start with.
        m_window.reset();
        // Settings are cleared with the old window already destroyed, and the UI language and
        // chosen language names are emptied before the new window is built, so its constructor
        // must choose the recognition languages itself.
        QSettings().clear();
        ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
        settings->setUiLanguage(QString());
        settings->setRecognitionLanguageNames({});
        m_window = std::make_unique<VorlixOCRMainWindow>();
        // The constructor has filled the names in; the label must list them after the English
        // prefix, joined by a comma and a space.
        QVERIFY(!settings->recognitionLanguageNames().isEmpty());
        // A locale without a language starts the interface in English.
        QCOMPARE(m_window->statusLabel()->text(),
                 QStringLiteral("Selected recognition languages: ")
                     + settings->recognitionLanguageNames().join(QStringLiteral(", ")));
    }

    // Each row writes a valid PNG under the given name, so only the suffix decides: only
    // lower-case .png loads, while .PNG and .txt raise the unsupported-format message titled with
    // the application name.
    void openFileBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("png") << "page.png" << true;
        QTest::newRow("capital suffix") << "page.PNG" << false;
        QTest::newRow("text") << "page.txt" << false;
    }

    void openFileBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        m_window->openFile(writePage(name, colouredPage(Qt::red)));
        // A rejected file leaves the container empty and shows exactly one message box; an
        // accepted one shows no modal, reveals the thumbnail list and adds one row.
        QCOMPARE(m_window->container()->size(), loaded ? 1 : 0);
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        if (loaded) {
            QVERIFY(seen.isEmpty());
            QVERIFY(thumbs()->isVisible());
            QCOMPARE(thumbs()->count(), 1);
        } else {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.first().text, QStringLiteral("File format is not  supported"));
            QCOMPARE(seen.first().title, QStringLiteral("vorlix-ocr"));
        }
    }

    void openFileIgnoresEmptyPath()
    {
        // An empty path is a no-op: no message box and no page.
        m_window->openFile(QString());
        QVERIFY(m_answerer->take().isEmpty());
        QVERIFY(m_window->container()->isEmpty());
    }

    // One page keeps the navigation bar hidden; the second makes it appear. The newest page
    // becomes current, so the field shows 2 of 2 and only moving the page up is possible. Export
    // of a result stays off until recognition has run, while the Export menu already opens, and
    // the files' folder is remembered as LastOpenFolder.
    void loadingTwoPagesShowsNavigation()
    {
        addColouredPages({Qt::red});
        QVERIFY(child<QWidget>("pageNavigationWidget")->isHidden());
        addColouredPages({Qt::green});

        QCOMPARE(thumbs()->count(), 2);
        QVERIFY(child<QWidget>("pageNavigationWidget")->isVisible());
        QCOMPARE(child<QLineEdit>("pageLineEdit")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>("pagesCountLabel")->text(), QStringLiteral(" / 2"));
        QCOMPARE(thumbs()->currentRow(), 1);
        QVERIFY(child<QMenu>("menu_Export")->isEnabled());
        QVERIFY(action("action_OCR")->isEnabled());
        QVERIFY(action("action_PageUp")->isEnabled());
        QVERIFY(!action("action_PageDown")->isEnabled());
        QVERIFY(!action("action_Export")->isEnabled());
        QVERIFY(child<QProgressBar>("progressBar")->isHidden());
        QCOMPARE(ocr::GlobalSettings::instance()->rememberedValues()
                     .value(QStringLiteral("LastOpenFolder")).toString(),
                 m_files->path());
    }

    void loadingAFaultyFileReportsIt()
    {
        // Text written under a .png name has an image suffix but cannot be decoded; it is listed
        // after a good page. One failure is reported with the fixed heading and a newline, the
        // good page stays, and the progress bar and override cursor must be restored even though
        // loading ended in an error.
        const QString broken = m_files->filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an image");
        file.close();
        m_window->loadSelectedFiles({writePage(QStringLiteral("good.png"), colouredPage(Qt::red)),
                                     broken});
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().text.startsWith(QStringLiteral("Cannot load selected files!\n")));
        // The page loaded before the faulty file stays.
        QCOMPARE(thumbs()->count(), 1);
        QVERIFY(child<QProgressBar>("progressBar")->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    void navigationButtons()
    {
        // With three pages loaded the last is current, so next starts disabled; the four buttons
        // then step through 1, 2, 3, 2 with field, thumbnail row and container index moving
        // together, and setting the thumbnail row drives the other two the opposite way.
        addColouredPages({Qt::red, Qt::green, Qt::blue});
        auto *edit = child<QLineEdit>("pageLineEdit");
        QCOMPARE(edit->text(), QStringLiteral("3"));
        QVERIFY(!child<QPushButton>("nextPageButton")->isEnabled());

        QTest::mouseClick(child<QPushButton>("firstPageButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QCOMPARE(thumbs()->currentRow(), 0);
        QVERIFY(!child<QPushButton>("prevPageButton")->isEnabled());
        QTest::mouseClick(child<QPushButton>("nextPageButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("2"));
        QTest::mouseClick(child<QPushButton>("lastPageButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("3"));
        QTest::mouseClick(child<QPushButton>("prevPageButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("2"));

        // Choosing a thumbnail makes its page current.
        thumbs()->setCurrentRow(0);
        QCOMPARE(m_window->container()->currentIndex(), 0);
        QCOMPARE(edit->text(), QStringLiteral("1"));
    }

    // All rows start with the third page current, index 2. Typed 02 shows as 2 and selects index
    // 1; 0 stays 0 in the field but Return leaves index 2; 9, beyond the three pages, also leaves
    // index 2; 1 selects index 0. Out-of-range numbers stay in the field without changing the
    // page.
    void pageField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("currentIndex");
        QTest::newRow("leading zero") << "02" << "2" << 1;
        QTest::newRow("zero") << "0" << "0" << 2;
        QTest::newRow("beyond the count") << "9" << "9" << 2;
        QTest::newRow("first") << "1" << "1" << 0;
    }

    void pageField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, currentIndex);
        addColouredPages({Qt::red, Qt::green, Qt::blue});
        auto *edit = child<QLineEdit>("pageLineEdit");
        // Focus and clear first, so keyClicks replaces the number the window put there rather than
        // appending to it.
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Return commits the typed number; the container's index is checked only after it.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_window->container()->currentIndex(), currentIndex);
    }

    // Each zoom-out step takes 5 %: 14 steps give 100 - 70 = 30 and 18 give 10. The 19th reaches
    // the 5 % floor and disables zoom-out; with 25 requested the loop stops after 19, so the
    // result is still 5.
    void zoomSteps_data()
    {
        QTest::addColumn<int>("zoomOuts");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("zoomOutEnabled");
        QTest::newRow("14 steps") << 14 << 30 << true;
        QTest::newRow("18 steps") << 18 << 10 << true;
        QTest::newRow("19 steps") << 19 << 5 << false;
        QTest::newRow("25 steps") << 25 << 5 << false;
    }

    void zoomSteps()
    {
        QFETCH(int, zoomOuts);
        QFETCH(int, zoom);
        QFETCH(bool, zoomOutEnabled);
        addColouredPages({Qt::red});
        QAction *zoomOut = action("action_ZoomOut");
        // Stops once the action is disabled, since trigger() on a disabled QAction does nothing
        // and further iterations would only hide that.
        for (int i = 0; i < zoomOuts && zoomOut->isEnabled(); ++i)
            zoomOut->trigger();
        QCOMPARE(m_window->zoom(), size_t(zoom));
        QCOMPARE(zoomOut->isEnabled(), zoomOutEnabled);
        const QPixmap shown = child<QLabel>("imageLabel")->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // The label shows the 200 by 100 page scaled by the zoom, for example 60 by 30 at 30 % and
        // 10 by 5 at 5 %.
        QCOMPARE(shown.size(), QSize(qRound(200 * zoom / 100.0), qRound(100 * zoom / 100.0)));
        // The web view clamps its zoom factor at 25 %.
        QCOMPARE(child<QWebEngineView>("documentBrowser")->zoomFactor(), qMax(0.25, zoom / 100.0));
        // A page change refreshes the actions; the 5 % floor still holds.
        addColouredPages({Qt::green});
        QCOMPARE(m_window->zoom(), size_t(zoom));
        QCOMPARE(zoomOut->isEnabled(), zoomOutEnabled);

        // One zoom-in step adds 5 back to any row's result, for example 5 to 10, and re-enables
        // zoom-out.
        action("action_ZoomIn")->trigger();
        QCOMPARE(m_window->zoom(), size_t(zoom + 5));
        QVERIFY(zoomOut->isEnabled());
    }

    void fitMode()
    {
        // Zooms in once first so that switching to fit visibly resets the zoom to 100; in fit mode
        // both zoom actions are off and the label ignores its horizontal size hint so the page can
        // be scaled to the label's current size.
        addColouredPages({Qt::red});
        auto *label = child<QLabel>("imageLabel");
        action("action_ZoomIn")->trigger();
        action("action_ScreenFit")->setChecked(true);
        QVERIFY(!action("action_ZoomIn")->isEnabled());
        QVERIFY(!action("action_ZoomOut")->isEnabled());
        QCOMPARE(m_window->zoom(), size_t(100));
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
        // Scaled into the label, keeping the page's 2 : 1 shape.
        QSize fitted = label->pixmap(Qt::ReturnByValue).size();
        // Aspect-preserving fit: the pixmap lies inside the label, fills it in at least one
        // direction, and keeps its width about twice its height within 2 pixels of rounding.
        QVERIFY(fitted.width() <= label->width() && fitted.height() <= label->height());
        QVERIFY(fitted.width() == label->width() || fitted.height() == label->height());
        QVERIFY(qAbs(fitted.width() - 2 * fitted.height()) <= 2);

        // Resizing the window rescales the page.
        m_window->resize(700, 500);
        // The label's new size reaches it through events after the resize, so the check polls
        // while the event loop runs instead of testing once.
        QTRY_VERIFY(label->pixmap(Qt::ReturnByValue).size() != fitted);
        fitted = label->pixmap(Qt::ReturnByValue).size();
        QVERIFY(fitted.width() <= label->width() && fitted.height() <= label->height());

        // Leaving fit mode re-enables zooming, shows the page at the retained 100 % as 200 by 100,
        // and restores the Preferred policy.
        action("action_ScreenFit")->setChecked(false);
        QVERIFY(action("action_ZoomIn")->isEnabled());
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 100));
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    }

    void rotationChangesOnlyTheCurrentThumbnail()
    {
        // Selecting row 0 and waiting for row 1's icon ensures both thumbnails are drawn. The 200
        // by 100 page's thumbnail is as wide as the list's icon size and half as tall; after a
        // clockwise quarter turn it is as wide and twice as tall, while row 1 and the selection
        // stay as they were.
        addColouredPages({Qt::red, Qt::green});
        thumbs()->setCurrentRow(0);
        QTRY_VERIFY(!thumbs()->item(1)->icon().isNull());
        const QSize otherBefore = iconSize(thumbs()->item(1)->icon());
        const QSize before = iconSize(thumbs()->item(0)->icon());
        // Drawn at the width the list shows them.
        QCOMPARE(before.width(), thumbs()->iconSize().width());
        QCOMPARE(before.height(), before.width() / 2);

        action("action_PageRotate90Cw")->trigger();
        const QSize after = iconSize(thumbs()->item(0)->icon());
        QCOMPARE(after.width(), thumbs()->iconSize().width());
        QCOMPARE(after.height(), after.width() * 2);
        QCOMPARE(iconSize(thumbs()->item(1)->icon()), otherBefore);
        QCOMPARE(thumbs()->currentRow(), 0);
    }

    void moveKeepsTheMovedPageSelected()
    {
        // Icon centres identify pages by colour: moving the green middle page up gives green, red,
        // blue with green still selected in row 0, where moving up is no longer possible; two
        // moves down then carry green to row 2.
        addColouredPages({Qt::red, Qt::green, Qt::blue});
        // Waiting for the last row's icon makes sure all three thumbnails exist before they are
        // sampled.
        QTRY_VERIFY(!thumbs()->item(2)->icon().isNull());
        thumbs()->setCurrentRow(1);
        action("action_PageUp")->trigger();
        QCOMPARE(thumbs()->currentRow(), 0);
        QCOMPARE(iconColour(thumbs()->item(0)->icon()), QColor(Qt::green));
        QCOMPARE(iconColour(thumbs()->item(1)->icon()), QColor(Qt::red));
        QCOMPARE(iconColour(thumbs()->item(2)->icon()), QColor(Qt::blue));
        QVERIFY(!action("action_PageUp")->isEnabled());

        action("action_PageDown")->trigger();
        action("action_PageDown")->trigger();
        QCOMPARE(thumbs()->currentRow(), 2);
        QCOMPARE(iconColour(thumbs()->item(2)->icon()), QColor(Qt::green));
    }

    // A long document draws the thumbnails of the rows in view only, and a
    // row far down gets its picture when it is scrolled to; rows scrolled
    // far out of view give theirs up again.
    void thumbnailsFollowTheView()
    {
        // Tall pages, so that a row is tall even in a narrow list.
        QStringList paths;
        // 60 pages of 100 by 1000 pixels with only the last one blue, so its icon centre proves
        // the right page was drawn once it scrolls into view.
        for (int i = 0; i < 60; ++i)
            paths << writePage(QStringLiteral("tall%1.png").arg(i),
                               colouredPage(i == 59 ? QColor(Qt::blue) : QColor(Qt::red), 100, 1000));
        m_window->loadSelectedFiles(paths);
        thumbs()->setCurrentRow(0);
        QTRY_VERIFY(!thumbs()->item(0)->icon().isNull());
        // Passes at once if row 59 was never drawn; a row that far out of view must be left
        // without a picture.
        QTRY_VERIFY(thumbs()->item(59)->icon().isNull());
        // Rows keep their height without a picture, so the list's extent is
        // that of the whole document.
        QCOMPARE(thumbs()->visualItemRect(thumbs()->item(59)).height(),
                 thumbs()->visualItemRect(thumbs()->item(0)).height());

        // The wait allows the thumbnail to be drawn by events that run after the scroll.
        thumbs()->scrollToItem(thumbs()->item(59));
        QTRY_VERIFY(!thumbs()->item(59)->icon().isNull());
        QCOMPARE(iconColour(thumbs()->item(59)->icon()), QColor(Qt::blue));
        QVERIFY(thumbs()->item(0)->icon().isNull());
        // Counts rows still holding a picture; fewer than 30 of 60 shows that pictures are given
        // up as well as drawn.
        int drawn = 0;
        for (int row = 0; row < thumbs()->count(); ++row)
            drawn += thumbs()->item(row)->icon().isNull() ? 0 : 1;
        QVERIFY2(drawn < 30, qPrintable(QString::number(drawn)));
    }

    void deleteAndClear()
    {
        // Deleting one of two pages leaves one, which hides navigation but keeps the Export menu;
        // clearing then removes every page and returns the window to the page-less state of
        // construction.
        addColouredPages({Qt::red, Qt::green});
        action("action_PageDelete")->trigger();
        QCOMPARE(thumbs()->count(), 1);
        QVERIFY(child<QWidget>("pageNavigationWidget")->isHidden());
        QVERIFY(child<QMenu>("menu_Export")->isEnabled());

        addColouredPages({Qt::blue});
        action("action_DocumentClear")->trigger();
        QCOMPARE(thumbs()->count(), 0);
        QVERIFY(thumbs()->isHidden());
        QVERIFY(child<QWidget>("pageNavigationWidget")->isHidden());
        QVERIFY(!child<QMenu>("menu_Export")->isEnabled());
        for (const char *name : {"action_OCR", "action_PageDelete", "action_DocumentClear",
                                 "action_ZoomIn", "action_ScreenFit", "action_Export"})
            QVERIFY2(!action(name)->isEnabled(), name);
    }

    // Each row gives list width, margin, spacing and the expected icon width: 260 maps to 187, 28
    // is the narrowest width giving a positive width of 1, and the result never drops below 0,
    // even for a width smaller than the margins.
    void thumbnailIconWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("iconWidth");
        QTest::newRow("typical") << 260 << 16 << 5 << 187;
        QTest::newRow("one usable pixel") << 27 << 16 << 5 << 0;
        QTest::newRow("two usable pixels") << 28 << 16 << 5 << 1;
        QTest::newRow("narrower than margins") << 10 << 16 << 5 << 0;
    }

    void thumbnailIconWidth()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, spacing);
        QFETCH(int, iconWidth);
        QCOMPARE(PageNavigationController::thumbnailIconWidth(width, margin, spacing), iconWidth);
    }

    void thumbnailIconsFollowTheList()
    {
        addColouredPages({Qt::red});
        // The list's auto-scroll margin is set to 16 and its width to 260, the typical row above,
        // so the icon width must come out as that row's 187; the height part is compared as a
        // fixed value.
        thumbs()->setAutoScrollMargin(16);
        thumbs()->resize(260, 400);
        QCOMPARE(thumbs()->iconSize(), QSize(187, 100000));
    }

    // Names run Lang00, Lang01 and so on, and the Russian row changes the prefix. Forty names
    // overflow: the text is cut to its first 175 characters and followed by an ellipsis and a
    // space, 179 in all, which the check below keeps as the upper bound.
    void statusLabel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("names");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english") << "en" << 2 << "Selected recognition languages: Lang00, Lang01";
        QTest::newRow("russian") << "ru" << 1 << "Языки распознавания: Lang00";
        const QString long40 = QStringLiteral("Selected recognition languages: ")
                               + QStringLiteral("Lang00, Lang01, Lang02, Lang03, Lang04, Lang05, "
                                                "Lang06, Lang07, Lang08, Lang09, Lang10, Lang11, "
                                                "Lang12, Lang13, Lang14, Lang15, Lang16, Lang17, "
                                                "La");
        QTest::newRow("forty names") << "en" << 40 << long40.left(175) + QStringLiteral("... ");
    }

    void statusLabel()
    {
        QFETCH(QString, language);
        QFETCH(int, names);
        QFETCH(QString, expected);
        ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
        settings->setUiLanguage(language);
        QStringList list;
        for (int i = 0; i < names; ++i)
            list << QStringLiteral("Lang%1").arg(i, 2, 10, QLatin1Char('0'));
        settings->setRecognitionLanguageNames(list);
        // The argument only has to be non-empty; the label is built from the names held by
        // GlobalSettings, as the expected text never contains the argument.
        QMetaObject::invokeMethod(m_window.get(), "slot_recognitionLanguageChanged",
                                  Q_ARG(QStringList, QStringList{QStringLiteral("x")}));
        QCOMPARE(m_window->statusLabel()->text(), expected);
        QVERIFY(expected.size() <= 179);

        // An empty list leaves the label as it is.
        settings->setRecognitionLanguageNames({QStringLiteral("Other")});
        QMetaObject::invokeMethod(m_window.get(), "slot_recognitionLanguageChanged",
                                  Q_ARG(QStringList, QStringList()));
        QCOMPARE(m_window->statusLabel()->text(), expected);
    }

    void preferencesApplyRefreshesTheStatusLabel()
    {
        // Opens Preferences through its action, unticks the first language box and applies. The
        // box's whatsThis is used as the language code and its text as the display name; after
        // Apply the code must be gone from the chosen languages and the label must list the kept
        // name but not the dropped one.
        SettingsForm *form = m_window->settingsForm();
        QVERIFY(form);
        action("action_Pref")->trigger();
        QVERIFY(form->isVisible());
        // The engine here knows few languages, all of them chosen: leave one
        // out.
        const QList<QCheckBox *> boxes = form->checkBoxes();
        QVERIFY(boxes.size() >= 2);
        QCheckBox *dropped = boxes.first();
        QCheckBox *kept = boxes.last();
        QVERIFY(dropped->isChecked() && kept->isChecked());
        const QString droppedName = dropped->text();
        const QString droppedLanguage = dropped->whatsThis();
        const QString keptName = kept->text();
        dropped->setChecked(false);
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnApply")), Qt::LeftButton);

        const QStringList chosen = ocr::GlobalSettings::instance()->recognitionLanguages();
        QVERIFY(!chosen.contains(droppedLanguage));
        const QString label = m_window->statusLabel()->text();
        QVERIFY2(!label.contains(droppedName), qPrintable(label));
        QVERIFY2(label.contains(keptName), qPrintable(label));
        QVERIFY2(label.startsWith(QStringLiteral("Selected recognition languages: ")), qPrintable(label));
    }

    void languageChangeResetsTheModeButtons()
    {
        // As after a recognition, so the buttons take clicks.
        child<QWidget>("previewControlsWidget")->setEnabled(true);
        auto *layoutButton = child<QPushButton>("previewLayoutButton");
        // One click each switches the layout to Paragraphs and the images to TextOnImage, so the
        // reset that follows is observable.
        QTest::mouseClick(layoutButton, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("previewPicturesButton"), Qt::LeftButton);
        QCOMPARE(m_window->service()->layoutMode(), FRExportSettings::Paragraphs);
        QCOMPARE(m_window->service()->imageMode(), FRExportSettings::TextOnImage);

        // Calling the slot resets both modes and their tool tips to the defaults, even though the
        // language itself did not change.
        QMetaObject::invokeMethod(m_window.get(), "slot_languageChanged",
                                  Q_ARG(QString, QStringLiteral("en")));
        QCOMPARE(m_window->service()->layoutMode(), FRExportSettings::ExactCopy);
        QCOMPARE(m_window->service()->imageMode(), FRExportSettings::ImageOnText);
        QCOMPARE(child<QPushButton>("previewLayoutButton")->toolTip(), QStringLiteral("Exact copy"));
        QCOMPARE(child<QPushButton>("previewPicturesButton")->toolTip(),
                 QStringLiteral("Image over text"));
        // A language-change event keeps the tool tip of the state shown.
        QTest::mouseClick(child<QPushButton>("previewPicturesButton"), Qt::LeftButton);
        // Unlike the slot, the event retranslates without resetting: the service's image mode
        // stays TextOnImage after it.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_window.get(), &change);
        QCOMPARE(child<QPushButton>("previewPicturesButton")->toolTip(),
                 QStringLiteral("Text over image"));
        QCOMPARE(m_window->service()->imageMode(), FRExportSettings::TextOnImage);
        // Exactly one button of each kind remains in the controls.
        QCOMPARE(m_window->findChildren<QPushButton *>(QStringLiteral("previewLayoutButton")).size(), 1);
    }

    void recognitionEnablesExportAndShowsThePreview()
    {
        // After recognising one page the export action and preview controls are on, the toolbar
        // and thumbnails are usable, no dialog was shown, and the web view loads the first page's
        // preview file; loading takes event-loop turns, hence the polling comparison.
        QVERIFY(recognise());
        QVERIFY(m_answerer->take().isEmpty());
        QVERIFY(action("action_Export")->isEnabled());
        QVERIFY(child<QWidget>("previewControlsWidget")->isEnabled());
        QVERIFY(child<QProgressBar>("progressBar")->isHidden());
        QVERIFY(child<QToolBar>("toolBar")->isEnabled());
        QVERIFY(thumbs()->isEnabled());
        const QString url = m_window->service()->previewPageUrl(0);
        QVERIFY(url.startsWith(QStringLiteral("file://")));
        QTRY_COMPARE(child<QWebEngineView>("documentBrowser")->url(), QUrl(url));

        // Emptying the document takes export away again.
        action("action_DocumentClear")->trigger();
        QVERIFY(!action("action_Export")->isEnabled());
        QVERIFY(!child<QWidget>("previewControlsWidget")->isEnabled());
    }

    void recognitionMovesTheProgressBar()
    {
        QList<int> values;
        // Samples the bar's value at every progress report; the final sample must be 100.
        connect(m_window->service(), &FRService::progressChanged, this, [&values, this](int) {
            values << child<QProgressBar>("progressBar")->value();
        });
        QVERIFY(recognise());
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last(), 100);
    }

    void closingDuringRecognitionCancelsIt()
    {
        // -1 means no report yet; the first report closes the window and starts the count of later
        // reports at 0.
        int reportsAfterClose = -1;
        connect(m_window->service(), &FRService::progressChanged, this,
                [&reportsAfterClose, this](int) {
                    if (reportsAfterClose < 0) {
                        reportsAfterClose = 0;
                        m_window->close();
                    } else {
                        ++reportsAfterClose;
                    }
                });
        QVERIFY(recognise());
        // Recognition must have reached a first report, or the close was never tried.
        QVERIFY(reportsAfterClose >= 0);
        // Stopped at the next report instead of running to the end, without
        // asking anything.
        QVERIFY2(reportsAfterClose <= 1, qPrintable(QString::number(reportsAfterClose)));
        QVERIFY(m_answerer->take().isEmpty());
        QVERIFY(!m_window->isVisible());
        // Closing discards the document being recognised but keeps the engine, so cleanup can
        // still destroy the window.
        QVERIFY(!m_window->service()->hasDocument());
        // The service is intact and the window can be destroyed normally.
        QVERIFY(m_window->service()->hasEngine());
    }

    void exportThroughTheSaveDialog()
    {
        QVERIFY(recognise());
        const QString target = m_files->filePath(QStringLiteral("result.txt"));
        QString filterText;
        QString defaultSuffix;
        // First modal: the save dialog must open on the PDF filter with pdf as its default suffix.
        // The handler switches to the docx filter by keyboard, records the suffix the dialog then
        // uses, and accepts a .txt target under the text/plain filter.
        m_answerer->enqueue([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->selectedMimeTypeFilter(), QStringLiteral("application/pdf"));
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
            // Choosing the DOCX filter as a user would.
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(combo);
            const int docx = combo->findText(QStringLiteral("docx"), Qt::MatchContains);
            QVERIFY(docx >= 0);
            // Stepping onto it with the keyboard makes the combo box send every
            // activation signal the dialog listens to.
            QVERIFY(combo->count() > 1);
            // Starts one entry away from docx, above it or below when docx is first, so a single
            // arrow key lands on it.
            combo->setCurrentIndex(docx > 0 ? docx - 1 : docx + 1);
            QTest::keyClick(combo, docx > 0 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(combo->currentIndex(), docx);
            defaultSuffix = dialog->defaultSuffix();
            filterText = combo->itemText(docx);
            ModalAnswerer::chooseFile(target, QStringLiteral("text/plain"))(modal);
        });
        // Second modal: the offer to open the result, declined so no application starts.
        m_answerer->enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(m_window.get(), "on_action_Export_triggered");

        // Changing the filter must have moved the dialog's default suffix to docx.
        QCOMPARE(defaultSuffix, QStringLiteral("docx"));
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).title, QStringLiteral("Save Document"));
        QCOMPARE(seen.at(1).text,
                 QStringLiteral("Would you like to open %1 with a suitable application?").arg(target));
        QFile result(target);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QVERIFY(result.size() > 0);

        // The type and folder of the accepted target are remembered for the next export.
        const QJsonObject values = ocr::GlobalSettings::instance()->rememberedValues();
        QCOMPARE(values.value(QStringLiteral("LastSaveMimeType")).toString(),
                 QStringLiteral("text/plain"));
        QCOMPARE(values.value(QStringLiteral("LastSaveFolder")).toString(), m_files->path());

        // The next export starts from the remembered type.
        QString preselected;
        // Reads the preselected filter and cancels, so this second export writes nothing and shows
        // only the one dialog.
        m_answerer->enqueue([&preselected](QWidget *modal) {
            preselected = qobject_cast<QFileDialog *>(modal)->selectedMimeTypeFilter();
            ModalAnswerer::rejectDialog()(modal);
        });
        QMetaObject::invokeMethod(m_window.get(), "on_action_Export_triggered");
        QCOMPARE(preselected, QStringLiteral("text/plain"));
        QCOMPARE(m_answerer->take().size(), 1);
        Q_UNUSED(filterText);
    }

    // A name typed with another type's suffix than the selected filter's,
    // into another folder than the one the dialog shows.
    void typedSuffixChoosesTheExportType()
    {
        QVERIFY(recognise());
        QVERIFY(m_answerer->take().isEmpty());
        const QString elsewhere = m_files->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString target = elsewhere + QStringLiteral("/out.docx");
        // Selects PDF, points the dialog at the temporary folder, types a full path into the
        // subfolder with a .docx name and accepts directly, so the typed suffix and folder must
        // win over both the filter and the shown directory.
        m_answerer->enqueue([this, target](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialog->selectMimeTypeFilter(QStringLiteral("application/pdf"));
            dialog->setDirectory(m_files->path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(target);
            static_cast<QDialog *>(dialog)->accept();
        });
        m_answerer->enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(m_window.get(), "on_action_Export_triggered");
        QCOMPARE(m_answerer->take().size(), 2);

        QFile result(target);
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QByteArray bytes = result.readAll();
        // DOCX is a ZIP package, so the file must begin with the ZIP local-header signature and
        // list [Content_Types].xml; no .pdf file may appear beside it.
        QVERIFY2(bytes.startsWith("PK\x03\x04"), bytes.left(8).toHex().constData());
        QVERIFY(bytes.contains("[Content_Types].xml"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".pdf")));

        // The remembered type is the one taken from the suffix, and the folder is the typed one
        // rather than the dialog's.
        const QJsonObject values = ocr::GlobalSettings::instance()->rememberedValues();
        QCOMPARE(values.value(QStringLiteral("LastSaveMimeType")).toString(),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"));
        QCOMPARE(values.value(QStringLiteral("LastSaveFolder")).toString(), elsewhere);
    }

    // The dialog confirmed the name as typed; with the type's suffix added
    // it names another file, which is replaced only when the user agrees.
    void addedSuffixAsksBeforeReplacing()
    {
        QVERIFY(recognise());
        QVERIFY(m_answerer->take().isEmpty());
        // scan.2024 carries a suffix no export type claims, so a text/plain export goes to
        // scan.2024.txt, which is prepared here with known content.
        const QString typed = m_files->filePath(QStringLiteral("scan.2024"));
        const QString existing = typed + QStringLiteral(".txt");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        const QString question =
            QStringLiteral("%1 already exists. Do you want to replace it?").arg(existing);

        // First round: the replace question is answered No, so the existing file keeps its content
        // and the typed name itself is never created.
        m_answerer->enqueue(ModalAnswerer::chooseFile(typed, QStringLiteral("text/plain")));
        m_answerer->enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(m_window.get(), "on_action_Export_triggered");
        QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(1).text, question);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        file.close();
        QVERIFY(!QFileInfo::exists(typed));

        // Second round: Yes replaces the file's content, then No declines opening it, three modals
        // in all.
        m_answerer->enqueue(ModalAnswerer::chooseFile(typed, QStringLiteral("text/plain")));
        m_answerer->enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::Yes));
        m_answerer->enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(m_window.get(), "on_action_Export_triggered");
        seen = m_answerer->take();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(1).text, question);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.isEmpty() && text != "keep me", text.constData());
        QVERIFY(!QFileInfo::exists(typed));
    }

    void exportTargetOfTypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");

        // Rows give the typed path, the dialog's filter, and the expected path and type. A known
        // export suffix wins and is kept as typed (OUT.DOCX, x.Odt, x.htm as HTML), and only the
        // last suffix counts. With no suffix, an unknown one, one only in a folder name or a bare
        // docx without a dot, the selected type's suffix is appended: /d/scan.2024 under docx
        // becomes /d/scan.2024.docx.
        const QString pdf = QStringLiteral("application/pdf");
        const QString docx =
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        const QString html = QStringLiteral("text/html");
        QTest::newRow("docx under PDF") << "/d/out.docx" << pdf << "/d/out.docx" << docx;
        QTest::newRow("upper case") << "/d/OUT.DOCX" << pdf << "/d/OUT.DOCX" << docx;
        QTest::newRow("rtf under HTML") << "/d/x.rtf" << html << "/d/x.rtf" << "application/rtf";
        QTest::newRow("second suffix of a type") << "/d/x.htm" << pdf << "/d/x.htm" << html;
        QTest::newRow("text") << "/d/x.txt" << docx << "/d/x.txt" << "text/plain";
        QTest::newRow("odt") << "/d/x.Odt" << pdf << "/d/x.Odt"
                             << "application/vnd.oasis.opendocument.text";
        QTest::newRow("selected type's own") << "/d/out.pdf" << pdf << "/d/out.pdf" << pdf;
        QTest::newRow("last suffix decides") << "/d/a.pdf.txt" << pdf << "/d/a.pdf.txt" << "text/plain";
        QTest::newRow("no suffix") << "/d/out" << pdf << "/d/out.pdf" << pdf;
        QTest::newRow("unknown suffix") << "/d/scan.2024" << docx << "/d/scan.2024.docx" << docx;
        QTest::newRow("not an export type") << "/d/notes.doc" << html << "/d/notes.doc.html" << html;
        QTest::newRow("suffix of a folder only") << "/d/x.rtf/out" << pdf << "/d/x.rtf/out.pdf" << pdf;
        QTest::newRow("suffix without a dot") << "/d/docx" << pdf << "/d/docx.pdf" << pdf;
    }

    void exportTargetOfTypedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(QString, path);
        QFETCH(QString, type);
        // The type list comes from the live service, so these rows also pin which suffixes that
        // service offers.
        const ExportTarget target =
            ExportTarget::forTypedName(typed, selected, m_window->service()->exportMimeTypes());
        QCOMPARE(target.filePath(), path);
        QCOMPARE(target.mimeType(), type);
    }

    void engineWarningShowsInTheStatusBar()
    {
        // A warning from the service becomes the status bar's temporary message and hides the
        // languages label; the next recognition clears the message and shows the label again.
        QStatusBar *bar = m_window->statusBar();
        QVERIFY(m_window->statusLabel()->isVisible());
        emit m_window->service()->userWarning(QStringLiteral("No text was found on page 2"));
        QCOMPARE(bar->currentMessage(), QStringLiteral("No text was found on page 2"));
        // The languages label makes room for the message and comes back after it.
        QVERIFY(!m_window->statusLabel()->isVisible());
        QVERIFY(recognise());
        QCOMPARE(bar->currentMessage(), QString());
        QVERIFY(m_window->statusLabel()->isVisible());
    }

    void pageChangesKeepOneValidator()
    {
        // Fifty alternating jumps between the first and last page must leave exactly one validator
        // of this type under the window, the one on the page field, so page changes do not pile up
        // validators.
        addColouredPages({Qt::red, Qt::green, Qt::blue});
        for (int i = 0; i < 50; ++i)
            QTest::mouseClick(child<QPushButton>(i % 2 ? "lastPageButton" : "firstPageButton"),
                              Qt::LeftButton);
        const QList<QIntValidatorZeroFix *> validators =
            m_window->findChildren<QIntValidatorZeroFix *>();
        QCOMPARE(validators.size(), 1);
        QCOMPARE(child<QLineEdit>("pageLineEdit")->validator(), validators.first());
    }

    void filterExtension_data()
    {
        // The extension comes from the first pattern in the parentheses; a filter with no pattern
        // or only * gives an empty string.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        QTest::newRow("docx") << "Office Open XML document (*.docx)" << "docx";
        QTest::newRow("several patterns") << "Plain text document (*.txt *.asc)" << "txt";
        QTest::newRow("no pattern") << "All files" << "";
        QTest::newRow("wildcard only") << "All files (*)" << "";
    }

    void filterExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        QCOMPARE(ExportController::extensionOfFilter(filter), extension);
    }

    void passwordButton()
    {
        // Needs a recognised document. The button opens a modal password dialog: cancelling
        // unchecks the button and leaves encryption off; accepting with an owner password and
        // print permission checks it and passes both to the service.
        QVERIFY(recognise());
        auto *button = child<QPushButton>("previewPasswordButton");
        FRService *service = m_window->service();

        // Cancelled: the button goes back and protection stays off.
        m_answerer->enqueue(ModalAnswerer::rejectDialog());
        button->click();
        QVERIFY(!button->isChecked());
        QVERIFY(!service->pdfEncryptionRequested());
        QCOMPARE(m_answerer->take().size(), 1);

        // Accepted: the passwords reach the service and protection is on.
        m_answerer->enqueue([](QWidget *modal) {
            modal->findChild<QLineEdit *>(QStringLiteral("ownerPasswordLineEdit"))
                ->setText(QStringLiteral("owner"));
            modal->findChild<QCheckBox *>(QStringLiteral("printPermissionCheckBox"))->setChecked(true);
            ModalAnswerer::acceptDialog()(modal);
        });
        button->click();
        QVERIFY(button->isChecked());
        QVERIFY(service->pdfEncryptionRequested());
        QCOMPARE(service->pdfEncryptionInfo().ownerPassword, QStringLiteral("owner"));
        QVERIFY(service->pdfEncryptionInfo().print);

        // A preview check box change keeps the protection the button shows.
        child<QPushButton>("previewLinesButton")->click();
        QVERIFY(service->keepLines());
        QVERIFY(service->pdfEncryptionRequested());

        // Unchecking turns encryption off but keeps the stored passwords, which the next opening
        // shows.
        button->click();
        QVERIFY(!button->isChecked());
        QVERIFY(!service->pdfEncryptionRequested());
        QCOMPARE(service->pdfEncryptionInfo().ownerPassword, QStringLiteral("owner"));

        // Opening it again shows what was accepted; cancelling keeps it stored.
        QString shownOwner;
        bool shownPrint = false;
        m_answerer->enqueue([&](QWidget *modal) {
            shownOwner = modal->findChild<QLineEdit *>(QStringLiteral("ownerPasswordLineEdit"))->text();
            shownPrint = modal->findChild<QCheckBox *>(QStringLiteral("printPermissionCheckBox"))
                             ->isChecked();
            ModalAnswerer::rejectDialog()(modal);
        });
        button->click();
        QCOMPARE(shownOwner, QStringLiteral("owner"));
        QVERIFY(shownPrint);
        QVERIFY(!button->isChecked());
        QCOMPARE(service->pdfEncryptionInfo().ownerPassword, QStringLiteral("owner"));
    }

    void closingDuringAPdfImportStopsIt()
    {
        // The first progress report of the twelve-page PDF import closes the window; the import
        // must stop early with fewer than twelve pages, the progress bar hidden and the override
        // cursor removed.
        const QString pdf = m_files->filePath(QStringLiteral("long.pdf"));
        QVERIFY(fixtures::writePdf(pdf, QVector<bool>(12, false).toList()));
        bool closed = false;
        connect(m_window->container(), &ImagesContainer::progressChanged, this,
                [&closed, this](int) {
                    if (!closed) {
                        closed = true;
                        m_window->close();
                    }
                });
        m_window->loadSelectedFiles({pdf});
        QVERIFY(closed);
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_window->container()->size() < 12);
        QVERIFY(child<QProgressBar>("progressBar")->isHidden());
        QVERIFY(!QApplication::overrideCursor());
    }

    void addingFilesDuringAnImport_data()
    {
        QTest::addColumn<bool>("throughTheAction"); // otherwise the window's load route directly
        QTest::addColumn<bool>("importFails");
        QTest::newRow("add files button") << true << false;
        QTest::newRow("nested load") << false << false;
        QTest::newRow("import that fails") << true << true;
    }

    // A long import lets events run between pages; adding files meanwhile must
    // neither look like a broken file nor take the progress bar away.
    void addingFilesDuringAnImport()
    {
        QFETCH(bool, throughTheAction);
        QFETCH(bool, importFails);
        // A 100-page import; at page 50 the row tries to add a file, either by clicking the Add
        // files tool button or by calling the load route again from inside the running one, and in
        // the failing row a broken file follows the PDF.
        const int pages = 100;
        const QString pdf = m_files->filePath(QStringLiteral("long.pdf"));
        QVERIFY(fixtures::writePdf(pdf, QVector<bool>(pages, false).toList()));
        QStringList files{pdf};
        const QString broken = m_files->filePath(QStringLiteral("broken.png"));
        if (importFails) {
            QVERIFY(fixtures::writeBytes(broken, "not an image"));
            files << broken;
        }
        const QString extra = writePage(QStringLiteral("extra.png"), colouredPage(Qt::green));

        QAction *addFiles = action("action_AddFile");
        QAction *addScanner = action("action_AddScanner");
        auto *bar = child<QProgressBar>("progressBar");
        int inserted = 0;
        QStringList faults;
        QString statusAfterAttempt;
        // Each kind of fault with the first page it was seen at.
        const auto check = [&](bool fine, const QString &fault) {
            // filter() matches by substring, so each fault kind is recorded once, with the page
            // count at which it first appeared.
            if (!fine && faults.filter(fault).isEmpty())
                faults << fault + QStringLiteral(" from page %1").arg(inserted);
        };
        connect(m_window->container(), &ImagesContainer::signal_pagesInserted, this, [&](size_t, size_t) {
            ++inserted;
            // At every inserted page both ways of adding pages must be disabled, the progress bar
            // visible and the wait cursor set.
            check(!addFiles->isEnabled() && !addScanner->isEnabled(), QStringLiteral("adding enabled"));
            check(bar->isVisible(), QStringLiteral("progress bar hidden"));
            check(QApplication::overrideCursor()
                      && QApplication::overrideCursor()->shape() == Qt::WaitCursor,
                  QStringLiteral("no wait cursor"));
            if (inserted != pages / 2)
                return;
            // As the user would: a disabled button takes no click.
            if (throughTheAction)
                QTest::mouseClick(child<QToolBar>("toolBar")->widgetForAction(addFiles), Qt::LeftButton);
            else
                m_window->loadSelectedFiles({extra});
            statusAfterAttempt = m_window->statusBar()->currentMessage();
        });
        m_window->loadSelectedFiles(files);

        // The attempt added nothing: exactly the 100 imported pages are present.
        QCOMPARE(inserted, pages);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(m_window->container()->size(), pages);
        QCOMPARE(thumbs()->count(), pages);
        // No file dialog and no load failure during the import; a failing
        // import reports its own file only.
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        if (importFails) {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.first().text, QStringLiteral("Cannot load selected files!\n") + broken);
        } else {
            QVERIFY(seen.isEmpty());
        }
        // A click on the disabled tool button does nothing, so the status message stays empty; the
        // nested call is refused with a status message rather than a dialog.
        QCOMPARE(statusAfterAttempt,
                 throughTheAction ? QString()
                                  : QStringLiteral("Cannot load selected files! An import is in progress"));
        // Everything taken away during the import comes back afterwards, including after a failing
        // file.
        QVERIFY(bar->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(addFiles->isEnabled());
        QVERIFY(addScanner->isEnabled());
    }

    void savePagesAsPdfAndImages()
    {
        // Saves the loaded pages without recognition, first as a PDF through the save dialog,
        // which remembers the PDF type, then as an image series.
        addColouredPages({Qt::red, Qt::green});
        const QString pdf = m_files->filePath(QStringLiteral("pages.pdf"));
        m_answerer->enqueue(ModalAnswerer::chooseFile(pdf));
        action("action_ExportPDF")->trigger();
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(ocr::GlobalSettings::instance()->rememberedValues()
                     .value(QStringLiteral("LastSaveMimeType")).toString(),
                 QStringLiteral("application/pdf"));

        QString proposed;
        const QString images = m_files->filePath(QStringLiteral("series.png"));
        m_answerer->enqueue([&proposed, images](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            ModalAnswerer::chooseFile(images)(modal);
        });
        action("action_ExportImage")->trigger();
        QCOMPARE(proposed, QStringLiteral("unknown"));
        const QStringList written =
            QDir(m_files->path()).entryList({QStringLiteral("series*.png")}, QDir::Files);
        QCOMPARE(written.size(), 2);
        // Two modals in all: the PDF save dialog and the image save dialog.
        QVERIFY(m_answerer->take().size() == 2);
    }

    void savingToAnUnwritablePlaceIsReported()
    {
        addColouredPages({Qt::red});
        // A folder under /proc cannot be created, so either the dialog refuses it with one modal
        // or the save fails and is reported in a second; either way no file may appear.
        m_answerer->enqueue(ModalAnswerer::chooseFile(QStringLiteral("/proc/no-such-dir/pages.pdf")));
        action("action_ExportPDF")->trigger();
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        // The dialog refuses a folder that does not exist, or the save fails.
        if (seen.size() == 2)
            QCOMPARE(seen.at(1).text, QStringLiteral("Cannot save project as pdf!"));
        QVERIFY(!QFile::exists(QStringLiteral("/proc/no-such-dir/pages.pdf")));
    }

    void addFilesDialogStartFolder()
    {
        // With nothing remembered, Add files starts in the standard pictures folder, created here
        // so it exists; a remembered folder that no longer exists falls back to it as well. The
        // third round accepts a file and loads it, three dialogs in all.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(QDir().mkpath(pictures));
        QString folder;
        m_answerer->enqueue([&folder](QWidget *modal) {
            folder = qobject_cast<QFileDialog *>(modal)->directory().absolutePath();
            ModalAnswerer::rejectDialog()(modal);
        });
        QMetaObject::invokeMethod(m_window.get(), "on_action_AddFile_triggered");
        QCOMPARE(folder, QDir(pictures).absolutePath());

        // A remembered folder that has gone falls back to the pictures folder.
        QJsonObject values = ocr::GlobalSettings::instance()->rememberedValues();
        values.insert(QStringLiteral("LastOpenFolder"), m_files->filePath(QStringLiteral("gone")));
        ocr::GlobalSettings::instance()->setRememberedValues(values);
        m_answerer->enqueue([&folder](QWidget *modal) {
            folder = qobject_cast<QFileDialog *>(modal)->directory().absolutePath();
            ModalAnswerer::rejectDialog()(modal);
        });
        QMetaObject::invokeMethod(m_window.get(), "on_action_AddFile_triggered");
        QCOMPARE(folder, QDir(pictures).absolutePath());

        // Choosing files in the dialog loads them.
        const QString page = writePage(QStringLiteral("chosen.png"), colouredPage(Qt::red));
        m_answerer->enqueue(ModalAnswerer::chooseFile(page));
        QMetaObject::invokeMethod(m_window.get(), "on_action_AddFile_triggered");
        QCOMPARE(thumbs()->count(), 1);
        QCOMPARE(m_answerer->take().size(), 3);
    }

    void startFolderFallsBack()
    {
        // vorlix::startFolder returns the remembered path when it is an existing folder, otherwise
        // the given standard location when that exists, otherwise the current directory; the
        // documents folder is removed first to reach the last case, then recreated.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir(documents).removeRecursively();
        const int kind = QStandardPaths::DocumentsLocation;
        // Neither the remembered folder nor the documents folder exists.
        QCOMPARE(vorlix::startFolder(m_files->filePath(QStringLiteral("gone")), kind),
                 QDir::currentPath());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(vorlix::startFolder(m_files->filePath(QStringLiteral("gone")), kind),
                 documents);
        QCOMPARE(vorlix::startFolder(QString(), kind), documents);
        QCOMPARE(vorlix::startFolder(m_files->path(), kind), m_files->path());
        // A file is no folder to start in.
        const QString file = writePage(QStringLiteral("page.png"), colouredPage(Qt::red));
        QCOMPARE(vorlix::startFolder(file, kind), documents);
    }

    void helpPagesOpenBesideTheProgram_data()
    {
        // Each help action opens one page from the help folder beside the executable through
        // QDesktopServices.
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("page");
        QTest::newRow("hot keys") << "actionHot_keys" << "hot_keys.html";
        QTest::newRow("tips") << "actionTips" << "settings.html";
    }

    void helpPagesOpenBesideTheProgram()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, page);
        UrlRecorder recorder;
        // Routing file URLs to the recorder captures the URL instead of launching a viewer; the
        // handler is removed before the checks, so a failing comparison cannot leave it installed.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        action(actionName.toLatin1())->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first().toLocalFile(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/help/") + page);
    }

    void aboutDialogOpensModally()
    {
        // The About dialog must open as exactly one modal whose class name and title are recorded.
        QMetaObject::invokeMethod(m_window.get(), "on_action_About_triggered");
        const QVector<ModalAnswerer::Seen> seen = m_answerer->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().kind, QStringLiteral("VorlixOCRAboutDialog"));
        QCOMPARE(seen.first().title, QStringLiteral("About"));
    }
};

int main(int argc, char *argv[])
{
    // The preview's web view shares OpenGL contexts with the widgets.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The name gives the default QSettings its storage location, which init clears, and is the
    // title the unsupported-format message is expected to carry.
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    // qExec runs init and cleanup around every private slot, and each _data slot before its case.
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
