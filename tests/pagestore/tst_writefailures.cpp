// The page store's writers on a full and on a read-only disk: each answers
// SaveError, logs the system's reason, keeps the file that was there before
// byte for byte and leaves nothing beside it.

#include "DbManager.h"
#include "ImagesContainer.h"
#include "ScratchMount.h"
#include "TestSupport.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// Points the per-user cache (and so the page files) elsewhere while alive.
class CacheHome
{
public:
    CacheHome() : m_previous(qgetenv("XDG_CACHE_HOME")) {}
    ~CacheHome() { qputenv("XDG_CACHE_HOME", m_previous); }
    void set(const QString &folder) { qputenv("XDG_CACHE_HOME", QFile::encodeName(folder)); }

private:
    QByteArray m_previous;
};

} // namespace

class WriteFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void failedWrite_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QStringList>("oldFiles");
        const std::pair<const char *, QStringList> writers[] = {
            {"saveToPdf", {"project.pdf"}},
            {"saveAsImages", {"pages_0000.png"}},
            {"rotated page file", {}}, // the page file is made by the test
        };
        for (const auto &[condition, conditionName] : ScratchMount::conditions())
            for (const auto &[writer, oldFiles] : writers)
                QTest::addRow("%s, %s", writer, qPrintable(conditionName))
                    << int(condition) << QString::fromLatin1(writer) << oldFiles;
    }

    void failedWrite()
    {
        QFETCH(int, condition);
        QFETCH(QString, writer);
        QFETCH(QStringList, oldFiles);

        CacheHome cacheHome;
        std::unique_ptr<ImagesContainer> container;
        const auto addPages = [&] {
            container = std::make_unique<ImagesContainer>();
            container->addImages({fixtures::page(300, 200, Qt::red), fixtures::page(200, 300, Qt::blue)},
                                 QStringLiteral("scan"));
            return container->size() == 2;
        };
        ScratchMount::Prepare prepare = [&](ScratchMount &, QMap<QString, QByteArray> &) { return addPages(); };
        if (writer == QLatin1String("rotated page file")) {
            // The page files live on the small disk; the current one must
            // keep its image when turning it cannot be saved.
            prepare = [&](ScratchMount &mount, QMap<QString, QByteArray> &files) {
                cacheHome.set(mount.filePath(QStringLiteral("cache")));
                if (!addPages())
                    return false;
                QFile page(container->getTempFilepath(container->currentIndex()));
                if (!page.open(QIODevice::ReadOnly))
                    return false;
                files.insert(QDir(mount.path()).relativeFilePath(page.fileName()), page.readAll());
                return true;
            };
        }

        ScratchMount::checkFailedWrite(
            ScratchMount::Condition(condition), oldFiles,
            [&](ScratchMount &mount, QString &report) {
                MessageCapture capture;
                ImagesContainer::Error error = ImagesContainer::NoError;
                if (writer == QLatin1String("saveToPdf"))
                    error = container->saveToPdf(mount.filePath(QStringLiteral("project.pdf")));
                else if (writer == QLatin1String("saveAsImages"))
                    error = container->saveAsImages(mount.filePath(QStringLiteral("pages.png")), QStringLiteral("png"));
                else
                    error = container->rotateCurrentPage(90);
                report = capture.messages().join(QLatin1Char('\n'));
                return error == ImagesContainer::SaveError;
            },
            prepare);
    }
};

QTEST_MAIN(WriteFailuresTest)
#include "tst_writefailures.moc"
