// The recognition library has no windows: an executable that links it alone,
// keeping every library on its link line (see CMakeLists.txt), must not load
// Qt Widgets.
#include "FRService.h"

#include <QFileInfo>
#include <QtTest>

#include <link.h>

#include <algorithm>

namespace {

// File names of the shared objects in this process.
QStringList loadedLibraries()
{
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            static_cast<QStringList *>(data)->append(QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName());
            return 0;
        },
        &names);
    return names;
}

bool hasLibrary(const QStringList &loaded, const QString &prefix)
{
    return std::any_of(loaded.cbegin(), loaded.cend(), [&prefix](const QString &name) { return name.startsWith(prefix); });
}

} // namespace

class TestRecognitionLinks : public QObject
{
    Q_OBJECT

private slots:
    void noWidgets();
};

void TestRecognitionLinks::noWidgets()
{
    // Uses the service, so that its code and all it needs are linked in.
    QCOMPARE(FRService::staticMetaObject.className(), "FRService");

    const QStringList loaded = loadedLibraries();
    // What the library does bring along: the list is the whole closure.
    QVERIFY2(hasLibrary(loaded, QStringLiteral("libvorlixengine.so")), qPrintable(loaded.join(QLatin1Char(' '))));
    QVERIFY2(hasLibrary(loaded, QStringLiteral("libQt5Gui.so")), qPrintable(loaded.join(QLatin1Char(' '))));
    QVERIFY2(!hasLibrary(loaded, QStringLiteral("libQt5Widgets.so")), qPrintable(loaded.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(TestRecognitionLinks)
#include "tst_recognitionlinks.moc"
