// Installs the build into a temporary prefix and checks that the result is a
// complete desktop program that runs without the build folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

// Every case runs against the single installation that initTestCase makes into m_prefix, which
// lives as long as the object. Cases therefore share that tree, and
// installedEngineLoadsOnlyItsOwnModule briefly renames a library inside it.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void installedProgramRuns();
    void noInstalledFileNamesTheBuildFolder();
    void installedEngineLoadsOnlyItsOwnModule();

private:
    // Runs a program to its end and returns its combined output. exitCode receives the program's
    // own code, -1 when it did not finish in time and was killed, or -2 when it ended abnormally.
    static QString run(const QString &program, const QStringList &arguments, int *exitCode,
                       const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    // Turns a path relative to the install prefix into a full path inside the temporary folder.
    QString path(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
};

QString TestInstall::run(const QString &program, const QStringList &arguments, int *exitCode,
                         const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    // Merged channels let the single readAll at the end capture both standard output and standard
    // error, so failure messages carry diagnostics from either.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // 240000 ms is four minutes. Past that the child is killed and then waited for, so it does not
    // outlive the call.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
    } else {
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }
    return QString::fromUtf8(process.readAll());
}

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    int code = 0;
    // cmake --install copies the build folder's results into the temporary prefix; both paths are
    // string macros given by the build.
    const QString output = run(QStringLiteral(VORLIX_CMAKE_COMMAND),
                               {"--install", VORLIX_BUILD_DIR, "--prefix", m_prefix.path()}, &code);
    // A failure in initTestCase stops the whole run, since no later case means anything without an
    // installation.
    QVERIFY2(code == 0, qPrintable(output));
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("file");
    const QString libdir = QStringLiteral(VORLIX_INSTALL_LIBDIR);
    // The library folder is configured at build time, so these rows are assembled at run time and
    // named by their path.
    for (const QString &library : {libdir + "/libvorlixengine.so.1", libdir + "/libvorlixengine_ocr.so"})
        QTest::newRow(qPrintable(library)) << library;
    // Paths relative to the prefix, each one its own data row named after itself.
    for (const char *file : {"bin/vorlix-ocr",
                             "lib/vorlix-ocr/vorlix-ocr",
                             "bin/vorlix-scan",
                             "bin/vorlix-ocr-engine",
                             "lib/vorlix-ocr/help/hot_keys.html",
                             "lib/vorlix-ocr/help/settings.html",
                             "share/applications/org.vorlix.VorlixOCR.desktop",
                             "share/metainfo/org.vorlix.VorlixOCR.metainfo.xml",
                             "share/icons/hicolor/16x16/apps/org.vorlix.VorlixOCR.png",
                             "share/icons/hicolor/48x48/apps/org.vorlix.VorlixOCR.png",
                             "share/icons/hicolor/256x256/apps/org.vorlix.VorlixOCR.png",
                             "share/icons/hicolor/scalable/apps/org.vorlix.VorlixOCR.svg",
                             "share/man/man1/vorlix-ocr.1",
                             "share/man/man1/vorlix-scan.1",
                             "share/man/man1/vorlix-ocr-engine.1"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestInstall::installedFiles()
{
    QFETCH(QString, file);
    const QFileInfo info(path(file));
    QVERIFY2(info.exists(), qPrintable(info.filePath()));
    // A positive size rejects files that exist but are empty.
    QVERIFY2(info.size() > 0, qPrintable(info.filePath()));
}

void TestInstall::desktopEntryIsValid()
{
    int code = 0;
    const QString output = run(QStringLiteral("desktop-file-validate"),
                               {path("share/applications/org.vorlix.VorlixOCR.desktop")}, &code);
    QVERIFY2(code == 0, qPrintable(output));
    // A zero exit is not enough: any output containing "error" also fails the case.
    QVERIFY2(!output.contains(QLatin1String("error")), qPrintable(output));
}

void TestInstall::metainfoIsValid()
{
    int code = 0;
    // --no-net keeps validation offline, so no check needs network access.
    const QString output = run(QStringLiteral("appstreamcli"),
                               {"validate", "--no-net",
                                path("share/metainfo/org.vorlix.VorlixOCR.metainfo.xml")},
                               &code);
    QVERIFY2(code == 0, qPrintable(output));
}

void TestInstall::installedProgramRuns()
{
    // A fresh home, configuration, cache and temporary folder keep the run away from the user's
    // own files. The offscreen platform lets the GUI program start without a display.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(".config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(".cache"));
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    int code = 0;
    const QString output = run(path("bin/vorlix-ocr"), {"--version"}, &code, env);
    QCOMPARE(code, 0);
    QVERIFY2(output.contains(QLatin1String("VORLIX OCR version: 1.0.11-7")), qPrintable(output));

    // The engine finds its recogniser module and the language data from the
    // installed library.
    const QString languages = run(path("bin/vorlix-ocr-engine"), {"languages"}, &code, env);
    QCOMPARE(code, 0);
    // Each name must be followed by a tab, so a name found only inside other text does not count.
    QVERIFY2(languages.contains(QLatin1String("Russian\t")), qPrintable(languages));
    QVERIFY2(languages.contains(QLatin1String("English\t")), qPrintable(languages));

    // Nothing may point back into the build folder.
    const QString dynamic = run(QStringLiteral("readelf"),
                                {"-d", path("lib/vorlix-ocr/vorlix-ocr")}, &code);
    // readelf -d prints the dynamic section, including any run path, and the build folder must not
    // appear in it.
    QCOMPARE(code, 0);
    QVERIFY2(!dynamic.contains(QLatin1String(VORLIX_BUILD_DIR)), qPrintable(dynamic));
}

void TestInstall::noInstalledFileNamesTheBuildFolder()
{
    // As 8-bit text and as the UTF-16 of a Qt string literal.
    const QString buildDir = QStringLiteral(VORLIX_BUILD_DIR);
    // The UTF-16 form is the string's raw bytes in memory, two per character, in the machine's
    // byte order.
    const QByteArray forms[] = {
        buildDir.toUtf8(),
        QByteArray(reinterpret_cast<const char *>(buildDir.utf16()), buildDir.size() * 2)};
    QStringList naming;
    int files = 0;
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Symbolic links are skipped, so a library link and its target are not both read; hidden files
    // are included.
    QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Counts every file read, so an empty prefix fails below instead of passing with nothing
        // checked.
        ++files;
        QByteArray bytes = file.readAll();
        // Debug information names the folders the program was compiled in;
        // it is never loaded, so only what remains without it counts.
        if (bytes.startsWith("\x7f" "ELF")) {
            // One scratch path serves every ELF file, and the copy is removed once it has been
            // read.
            const QString stripped = scratch.filePath(QStringLiteral("stripped"));
            int code = -1;
            const QString output = run(QStringLiteral("objcopy"),
                                       {QStringLiteral("--strip-debug"), file.fileName(), stripped}, &code);
            QVERIFY2(code == 0, qPrintable(output));
            QFile copy(stripped);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            bytes = copy.readAll();
            copy.remove();
        }
        // A file is listed if either form occurs anywhere in its bytes. All matching files are
        // collected before the check, so one run names every one of them.
        if (std::any_of(std::begin(forms), std::end(forms),
                        [&bytes](const QByteArray &form) { return bytes.contains(form); }))
            naming << file.fileName();
    }
    QVERIFY(files > 0);
    QVERIFY2(naming.isEmpty(), qPrintable(naming.join(QLatin1Char('\n'))));
}

// The build folder keeps its recogniser module throughout: an installed
// engine that found it there would still recognise without its own.
void TestInstall::installedEngineLoadsOnlyItsOwnModule()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // A blank 8-bit grey page, 600 x 800 pixels.
    const QString page = work.filePath(QStringLiteral("blank.pgm"));
    QFile pageFile(page);
    QVERIFY(pageFile.open(QIODevice::WriteOnly));
    // The header gives 600 by 800 pixels with maximum value 255, followed by 480000 bytes of 0xff,
    // one per pixel at that maximum.
    pageFile.write(QByteArrayLiteral("P5\n600 800\n255\n") + QByteArray(600 * 800, char(0xff)));
    pageFile.close();
    const QString out = work.filePath(QStringLiteral("out.txt"));
    const QStringList arguments{"recognize", "--lang", "English", "--format", "txt", "--out", out, page};

    int code = 0;
    // The first run, with the module in place, must succeed and write the output file, which shows
    // that the arguments and the page are valid by themselves.
    QString output = run(path("bin/vorlix-ocr-engine"), arguments, &code);
    QVERIFY2(code == 0, qPrintable(output));
    QVERIFY(QFileInfo::exists(out));

    const QString module = path(QStringLiteral(VORLIX_INSTALL_LIBDIR "/libvorlixengine_ocr.so"));
    // The module is moved aside only for the second run and is renamed back before any check. A
    // failing check below therefore cannot leave the prefix broken for the other cases.
    QVERIFY(QFile::rename(module, module + QStringLiteral(".away")));
    output = run(path("bin/vorlix-ocr-engine"), arguments, &code);
    QVERIFY(QFile::rename(module + QStringLiteral(".away"), module));
    // Exit code 1 and a message naming the installed path show that the engine looked for its own
    // module. A mention of the build folder's engine path would mean it looked there.
    QVERIFY2(code == 1, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("recogniser module is missing")), qPrintable(output));
    QVERIFY2(output.contains(module), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String(VORLIX_BUILD_DIR "/engine")), qPrintable(output));
}

// A console test main without a GUI application object; the programs under test run as child
// processes.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
