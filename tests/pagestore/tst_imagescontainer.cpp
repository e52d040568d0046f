// Page operations of ImagesContainer and the signals that announce them.

#include "ImagesContainer.h"
#include "TestSupport.h"

#include <QFile>
#include <QtTest>

namespace {

// Records every signal of a container, in order, as short texts.
class SignalLog : public QObject
{
public:
    // Every container signal is connected with the log as context, so the connections end when the
    // log is destroyed. Events fired before the log exists are never recorded, which is why the
    // tests build their pages first and only then create the log.
    explicit SignalLog(ImagesContainer *container)
    {
        // The first argument is one-based: adding to an empty container gives "changed(1,1)" while
        // currentIndex() is 0. The second argument is the page count.
        connect(container, &ImagesContainer::pagesChanged, this, [this](size_t current, size_t count) {
            m_events << QStringLiteral("changed(%1,%2)").arg(current).arg(count);
        });
        connect(container, &ImagesContainer::signal_currentImageChanged, this, [this](const QImage &image) {
            // The text holds whatever fixtures::colorOf reports for the image; the tests expect
            // "image(null)" once the container holds no page.
            m_events << QStringLiteral("image(%1)").arg(fixtures::colorOf(image));
        });
        // The second argument is the zero-based index the new page takes. With pages A B C and the
        // current page at index 1, the new page lands at index 2 and gives "inserted(1,2)".
        connect(container, &ImagesContainer::signal_pagesInserted, this, [this](size_t count, size_t before) {
            m_events << QStringLiteral("inserted(%1,%2)").arg(count).arg(before);
        });
        // The index is zero-based, like the one pageMoved reports.
        connect(container, &ImagesContainer::pageDeleted, this, [this](size_t index) {
            m_events << QStringLiteral("deleted(%1)").arg(index);
        });
        connect(container, &ImagesContainer::pageMoved, this, [this](size_t from, size_t to) {
            m_events << QStringLiteral("moved(%1,%2)").arg(from).arg(to);
        });
        // pagesCleared carries no arguments, so the log records a bare word.
        connect(container, &ImagesContainer::pagesCleared, this, [this] { m_events << QStringLiteral("cleared"); });
    }

    // Returns the events recorded so far and empties the log, so each comparison sees only what
    // the latest operation emitted.
    QStringList take() { return std::exchange(m_events, {}); }

private:
    QStringList m_events;
};

// QColor::name gives the "#rrggbb" form, which is the form the tests compare against
// fixtures::colorOf.
QString name(Qt::GlobalColor color)
{
    return QColor(color).name();
}

// Builds the expected log entry for a current-image change to a page of this colour.
QString image(Qt::GlobalColor color)
{
    return QStringLiteral("image(%1)").arg(name(color));
}

// The pages' colours in page order.
QStringList pages(const ImagesContainer &container)
{
    // Walks the pages by index through getImage, so the list shows page order and not the order
    // the pages were added.
    QStringList colors;
    for (int i = 0; i < container.size(); ++i)
        colors << fixtures::colorOf(container.getImage(i));
    return colors;
}

// Each page is a 6x4 image with the same file name. addImage emits signals, so the tests call this
// helper before they create a SignalLog.
void add(ImagesContainer &container, const QList<Qt::GlobalColor> &colors)
{
    for (Qt::GlobalColor color : colors)
        container.addImage(fixtures::page(6, 4, color), QStringLiteral("scan"));
}

} // namespace

class ImagesContainerTest : public QObject
{
    Q_OBJECT

private slots:
    // Adding a page to an empty container emits three signals in a fixed order: the insertion,
    // then the page change, then the new current image.
    void addToEmpty()
    {
        ImagesContainer container;
        SignalLog log(&container);
        container.addImage(fixtures::page(6, 4, Qt::red), QStringLiteral("scan"));
        // The page change reports current page 1 of 1, while currentIndex() below reports the
        // zero-based 0.
        QCOMPARE(log.take(), (QStringList{"inserted(1,0)", "changed(1,1)", image(Qt::red)}));
        QCOMPARE(container.currentIndex(), 0);
        QCOMPARE(container.lastFilePath(), QStringLiteral("scan"));
        QCOMPARE(fixtures::colorOf(container.currentImage()), name(Qt::red));
    }

    // Added pages go in right after the current page, and each new page becomes the current page,
    // so a batch keeps the order it was given.
    void addsFollowTheCurrentPage()
    {
        ImagesContainer container;
        add(container, {Qt::red, Qt::green, Qt::blue}); // A B C
        // setCurrentPage takes a one-based number, so 2 selects green, the page at index 1.
        QCOMPARE(container.setCurrentPage(2), ImagesContainer::NoError);
        SignalLog log(&container);
        // The null image in the middle of the batch adds no page and emits no event; only cyan and
        // yellow appear below.
        container.addImages({fixtures::page(6, 4, Qt::cyan), QImage(), fixtures::page(6, 4, Qt::yellow)},
                            QStringLiteral("scan"));
        // Trace: green is current, so cyan goes to index 2 and becomes current, then yellow goes
        // to index 3, which leaves blue last.
        QCOMPARE(pages(container),
                 (QStringList{name(Qt::red), name(Qt::green), name(Qt::cyan), name(Qt::yellow), name(Qt::blue)}));
        QCOMPARE(log.take(), (QStringList{"inserted(1,2)", "changed(3,4)", image(Qt::cyan),
                                          "inserted(1,3)", "changed(4,5)", image(Qt::yellow)}));
        // Yellow, the last page the batch added, ends up current at zero-based index 3.
        QCOMPARE(container.currentIndex(), 3);
    }

    // Each row gives the exact warning text expected when addImage refuses its input.
    void addRefusesEmptyInput_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::newRow("null image") << QImage() << "scan"
            << "void ImagesContainer::addImage(QImage, const QString&)  Image is empty";
        QTest::newRow("no file name") << fixtures::page(3, 3, Qt::red) << QString()
            << "void ImagesContainer::addImage(QImage, const QString&)  File name is empty";
    }

    // A refused input adds no page, emits no signal and logs exactly one warning.
    void addRefusesEmptyInput()
    {
        QFETCH(QImage, image);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        ImagesContainer container;
        SignalLog log(&container);
        MessageCapture capture;
        container.addImage(image, fileName);
        QCOMPARE(container.size(), 0);
        QCOMPARE(log.take(), QStringList());
        QCOMPARE(capture.messages(), QStringList{message});
    }

    // A startPage of 0 means no page is selected before the operation runs. Each row gives the
    // expected return code and the signals the operation emits.
    void navigation_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("startPage"); // one-based
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("events");

        // The codes are stored as int because the result column is declared as int.
        const int ok = ImagesContainer::NoError;
        const int out = ImagesContainer::OutOfBound;
        // Page numbers are one-based, so 0 is out of range, and so is 4 when there are three
        // pages. Neither emits anything.
        QTest::newRow("set 0") << 3 << 1 << "set0" << out << QStringList();
        QTest::newRow("set past end") << 3 << 1 << "set4" << out << QStringList();
        // Selecting the page that is already current succeeds but emits no signal.
        QTest::newRow("set current") << 3 << 2 << "set2" << ok << QStringList();
        QTest::newRow("set other") << 3 << 1 << "set3" << ok << QStringList{"changed(3,3)", image(Qt::blue)};
        // Stepping past either end returns OutOfBound and leaves the current page unchanged, so no
        // signal is emitted.
        QTest::newRow("decrement on first") << 3 << 1 << "decrement" << out << QStringList();
        QTest::newRow("decrement") << 3 << 2 << "decrement" << ok << QStringList{"changed(1,3)", image(Qt::red)};
        QTest::newRow("increment on last") << 3 << 3 << "increment" << out << QStringList();
        QTest::newRow("increment") << 3 << 2 << "increment" << ok << QStringList{"changed(3,3)", image(Qt::blue)};
        QTest::newRow("first") << 3 << 3 << "first" << ok << QStringList{"changed(1,3)", image(Qt::red)};
        QTest::newRow("last") << 3 << 1 << "last" << ok << QStringList{"changed(3,3)", image(Qt::blue)};
        // With no pages, every move returns OutOfBound, including first and last.
        QTest::newRow("first when empty") << 0 << 0 << "first" << out << QStringList();
        QTest::newRow("last when empty") << 0 << 0 << "last" << out << QStringList();
        QTest::newRow("increment when empty") << 0 << 0 << "increment" << out << QStringList();
    }

    void navigation()
    {
        QFETCH(int, pageCount);
        QFETCH(int, startPage);
        QFETCH(QString, operation);
        QFETCH(int, result);
        QFETCH(QStringList, events);

        ImagesContainer container;
        // mid(0, pageCount) keeps the first pageCount colours, so a count of 0 leaves the
        // container empty.
        add(container, QList<Qt::GlobalColor>{Qt::red, Qt::green, Qt::blue}.mid(0, pageCount));
        if (startPage > 0)
            container.setCurrentPage(size_t(startPage));
        SignalLog log(&container);
        ImagesContainer::Error error = ImagesContainer::NoError;
        // "set" is followed by the page number, so "set4" passes 4 to setCurrentPage.
        if (operation.startsWith("set"))
            error = container.setCurrentPage(operation.mid(3).toULong());
        else if (operation == "decrement")
            error = container.decrementCurrentPage();
        else if (operation == "increment")
            error = container.incrementCurrentPage();
        else if (operation == "first")
            error = container.setFirstAsCurrentPage();
        else if (operation == "last")
            error = container.setLastAsCurrentPage();
        // The enum is cast to int so it can be compared with the int column.
        QCOMPARE(int(error), result);
        QCOMPARE(log.take(), events);
    }

    // currentIndex is the zero-based index of the current page expected after the deletion.
    void deletion_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("currentIndex");
        // When the last page is deleted, the page before it becomes current: index 1, reported as
        // "changed(2,2)".
        QTest::newRow("last of three") << 3 << 3
            << QStringList{"deleted(2)", "changed(2,2)", image(Qt::green)} << 1;
        // When a middle page is deleted, the next page moves into its index and becomes current,
        // so blue shows at index 1.
        QTest::newRow("middle") << 3 << 2 << QStringList{"deleted(1)", "changed(2,2)", image(Qt::blue)} << 1;
        QTest::newRow("first") << 3 << 1 << QStringList{"deleted(0)", "changed(1,2)", image(Qt::green)} << 0;
        // Deleting the only page reports page 0 of 0 and a null image, and currentIndex stays at
        // 0.
        QTest::newRow("only page") << 1 << 1 << QStringList{"deleted(0)", "changed(0,0)", "image(null)"} << 0;
    }

    void deletion()
    {
        QFETCH(int, pageCount);
        QFETCH(int, startPage);
        QFETCH(QStringList, events);
        QFETCH(int, currentIndex);
        ImagesContainer container;
        add(container, QList<Qt::GlobalColor>{Qt::red, Qt::green, Qt::blue}.mid(0, pageCount));
        container.setCurrentPage(size_t(startPage));
        SignalLog log(&container);
        // The deletion signal comes before the page change and the image change.
        QCOMPARE(container.deleteCurrentPage(), ImagesContainer::NoError);
        QCOMPARE(log.take(), events);
        QCOMPARE(container.currentIndex(), currentIndex);
        QCOMPARE(container.size(), pageCount - 1);
    }

    // Deleting from an empty container returns OutOfBound, logs one warning and emits no signal.
    void deleteOnEmpty()
    {
        ImagesContainer container;
        SignalLog log(&container);
        MessageCapture capture;
        QCOMPARE(container.deleteCurrentPage(), ImagesContainer::OutOfBound);
        QCOMPARE(capture.messages(),
                 QStringList{"ImagesContainer::Error ImagesContainer::deleteCurrentPage()  Out of bound "});
        QCOMPARE(log.take(), QStringList());
    }

    // The pages are red, green and blue, and startPage is one-based. The events list moved before
    // changed, and order is the page order expected afterwards.
    void moves_data()
    {
        QTest::addColumn<int>("startPage");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("order");
        const QStringList unchanged{name(Qt::red), name(Qt::green), name(Qt::blue)};
        // A page that is already at the edge in the direction of the move is refused, and the
        // order stays the same.
        QTest::newRow("up from first") << 1 << true << int(ImagesContainer::OutOfBound) << QStringList() << unchanged;
        QTest::newRow("down from last") << 3 << false << int(ImagesContainer::OutOfBound) << QStringList() << unchanged;
        // The current page moves with the page: moving green up from index 1 to 0 makes page 1
        // current.
        QTest::newRow("up") << 2 << true << int(ImagesContainer::NoError)
            << QStringList{"moved(1,0)", "changed(1,3)"}
            << QStringList{name(Qt::green), name(Qt::red), name(Qt::blue)};
        QTest::newRow("up from last") << 3 << true << int(ImagesContainer::NoError)
            << QStringList{"moved(2,1)", "changed(2,3)"}
            << QStringList{name(Qt::red), name(Qt::blue), name(Qt::green)};
        // Moving red down from index 0 swaps it with green, and red, still current, becomes page
        // 2.
        QTest::newRow("down from first") << 1 << false << int(ImagesContainer::NoError)
            << QStringList{"moved(0,1)", "changed(2,3)"}
            << QStringList{name(Qt::green), name(Qt::red), name(Qt::blue)};
    }

    void moves()
    {
        QFETCH(int, startPage);
        QFETCH(bool, up);
        QFETCH(int, result);
        QFETCH(QStringList, events);
        QFETCH(QStringList, order);
        ImagesContainer container;
        add(container, {Qt::red, Qt::green, Qt::blue});
        container.setCurrentPage(size_t(startPage));
        SignalLog log(&container);
        MessageCapture capture;
        QCOMPARE(int(up ? container.moveCurrentPageUp() : container.moveCurrentPageDown()), result);
        QCOMPARE(log.take(), events);
        QCOMPARE(pages(container), order);
        // contains matches part of a message, so only the method name and the reason are checked.
        if (result == ImagesContainer::OutOfBound)
            QVERIFY(capture.contains(up ? "moveCurrentPageUp()  Out of bound " : "moveCurrentPageDown()  Out of bound "));
    }

    // A 6x4 page turned by 90 or 270 degrees becomes 4x6. Turned by 180 degrees it keeps its size.
    void rotation_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QSize>("size");
        QTest::newRow("90") << 90.0 << QSize(4, 6);
        QTest::newRow("180") << 180.0 << QSize(6, 4);
        QTest::newRow("270") << 270.0 << QSize(4, 6);
    }

    void rotation()
    {
        QFETCH(double, degrees);
        QFETCH(QSize, size);
        ImagesContainer container;
        QImage page = fixtures::page(6, 4, Qt::white);
        // Worked positions in the turned image: a clockwise quarter turn of a 6x4 page maps (x, y)
        // to (3 - y, x), so (0,0) goes to (3,0). A half turn sends it to (5,3), and three quarter
        // turns send it to (0,5).
        page.setPixel(0, 0, qRgb(255, 0, 0)); // top left marks the turn
        container.addImage(page, QStringLiteral("scan"));
        // The temp file path is read before the rotation so the test can show the rotated page is
        // written back into the same file.
        const QString path = container.getTempFilepath(0);
        SignalLog log(&container);

        QCOMPARE(container.rotateCurrentPage(degrees), ImagesContainer::NoError);
        // Rotation emits only the current-image signal and no page change.
        QCOMPARE(log.take(), QStringList{"image(#ffffff)"});
        QCOMPARE(container.getTempFilepath(0), path);
        // The stored file is read back as PNG to check the size, the marker position and the
        // vertical resolution of the turned page.
        const QImage stored(path, "png");
        QCOMPARE(stored.size(), size);
        const QPoint red = degrees == 90.0 ? QPoint(3, 0) : degrees == 180.0 ? QPoint(5, 3) : QPoint(0, 5);
        QCOMPARE(QColor(stored.pixel(red)), QColor(Qt::red));
        QCOMPARE(stored.dotsPerMeterY(), page.dotsPerMeterY());
    }

    // Rotating with no pages returns OutOfBound and logs one warning.
    void rotationOnEmpty()
    {
        ImagesContainer container;
        MessageCapture capture;
        QCOMPARE(container.rotateCurrentPage(90), ImagesContainer::OutOfBound);
        QCOMPARE(capture.messages(),
                 QStringList{"ImagesContainer::Error ImagesContainer::rotateCurrentPage(double)  Out of bound "});
    }

    // clear emits cleared, then page 0 of 0, then a null image. It empties the container but
    // leaves the page files on disk.
    void clearKeepsFiles()
    {
        ImagesContainer container;
        add(container, {Qt::red, Qt::green});
        // The index is zero-based, so this is the second page's file.
        const QString path = container.getTempFilepath(1);
        SignalLog log(&container);
        container.clear();
        QCOMPARE(log.take(), (QStringList{"cleared", "changed(0,0)", "image(null)"}));
        QCOMPARE(container.size(), 0);
        QCOMPARE(container.currentIndex(), 0);
        QVERIFY(container.currentImage().isNull());
        QVERIFY(QFile::exists(path));
    }
};

// QTEST_MAIN generates main, which runs every private slot. Each slot named with _data supplies
// the rows for the slot of the same name.
QTEST_MAIN(ImagesContainerTest)
#include "tst_imagescontainer.moc"
