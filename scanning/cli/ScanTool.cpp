/*
 * Command-line front end that lists SANE devices, prints a device's options as JSON, or scans
 * pages into numbered PNG files. run() parses the arguments and picks one command; list and scan
 * then run the Qt event loop and end it from the Interface's signals (availableDevices,
 * scanFinished). A scan opens the device, applies the --set values, starts the job and saves each
 * ready page. SIGINT and SIGTERM reach the event loop through a pipe and stop the job instead of
 * killing the process. The exit code comes from the finished job and from any page that failed to
 * save.
 */
#include "ScanTool.h"

#include "DeviceInformation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

using SaneCore::Interface;

namespace {

// Written by the signal handler, read through the notifier on the event
// loop, so a Ctrl+C ends the job through stopScan and keeps the pages.
int g_stopPipe[2] = {-1, -1};

// Only a one-byte write happens here, since write is async-signal-safe and Qt calls are not; a
// failed write is ignored because a full pipe already holds a byte that wakes the notifier.
void onStopSignal(int)
{
    const char byte = 1;
    ssize_t ignored = ::write(g_stopPipe[1], &byte, 1);
    (void)ignored;
}

QTextStream &out()
{
    // One stream per process, built on first use and shared by every command; callers flush when
    // output must appear at once.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString statusKey(Interface::ScanStatus status)
{
    // The enum's key name through Qt's meta-object data; a value with no key gives an empty
    // string.
    return QString::fromLatin1(QMetaEnum::fromType<Interface::ScanStatus>().valueToKey(status));
}

} // namespace

ScanTool::ScanTool(QObject *parent)
    : QObject(parent)
    , m_interface(new Interface(this))
{
}

ScanTool::~ScanTool()
{
    delete m_interface;
    m_stopNotifier.reset();
    // Handlers return to default before the pipe closes, so a late signal never writes to a closed
    // or reused descriptor.
    if (g_stopPipe[0] >= 0) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        ::close(g_stopPipe[0]);
        ::close(g_stopPipe[1]);
        // -1 marks the pipe as gone, so watchStopSignals would create a new one.
        g_stopPipe[0] = g_stopPipe[1] = -1;
    }
}

int ScanTool::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("List scanners, show their options and scan pages."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("list, options or scan"));
    parser.addPositionalArgument(QStringLiteral("device"), QStringLiteral("SANE device name"), QStringLiteral("[DEVICE]"));
    const QCommandLineOption setOption(QStringLiteral("set"), QStringLiteral("Set a device option."),
                                       QStringLiteral("NAME=VALUE"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("User name for the device."),
                                        QStringLiteral("U"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Password for the device."),
                                            QStringLiteral("P"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Prefix of the page files."),
                                       QStringLiteral("PREFIX"));
    parser.addOptions({setOption, userOption, passwordOption, outOption});
    if (!parser.parse(arguments)) {
        err() << parser.errorText() << "\n";
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return ExitOk;
    }

    const QStringList positional = parser.positionalArguments();
    const QString command = positional.value(0);
    // Each command also checks its positional count: list takes nothing after it, options and scan
    // exactly one device; anything else falls through to the usage line.
    if (command == QLatin1String("list") && positional.size() == 1)
        return list();
    // Credentials are used when either flag is given; the one not given is then passed as empty.
    const bool withCredentials = parser.isSet(userOption) || parser.isSet(passwordOption);
    if (command == QLatin1String("options") && positional.size() == 2)
        return options(positional.at(1), parser.value(userOption), parser.value(passwordOption), withCredentials);
    if (command == QLatin1String("scan") && positional.size() == 2) {
        if (!parser.isSet(outOption)) {
            err() << "scan needs --out PREFIX\n";
            return ExitUsage;
        }
        QMap<QString, QString> values;
        for (const QString &assignment : parser.values(setOption)) {
            const int equals = assignment.indexOf(QLatin1Char('='));
            // equals <= 0 refuses both a missing '=' (-1) and an empty name such as "=300"; the
            // value may be empty, and a repeated name keeps its last value because insert
            // replaces.
            if (equals <= 0) {
                err() << "--set wants NAME=VALUE, not " << assignment << "\n";
                return ExitUsage;
            }
            values.insert(assignment.left(equals), assignment.mid(equals + 1));
        }
        return scan(positional.at(1), values, parser.value(userOption), parser.value(passwordOption),
                    withCredentials, parser.value(outOption));
    }
    err() << "usage: vorlix-scan list | options DEVICE [--user U --password P] | scan DEVICE "
             "[--set NAME=VALUE]... [--user U --password P] --out PREFIX\n";
    return ExitUsage;
}

int ScanTool::list()
{
    // The slot ends the event loop once the device list arrives, so exec() returns the ExitOk
    // passed to exit there.
    connect(m_interface, &Interface::availableDevices, this, &ScanTool::listDevices);
    m_interface->refreshDeviceList(Interface::AllDevices);
    return QCoreApplication::exec();
}

void ScanTool::listDevices(const QList<DeviceInformation *> &devices)
{
    for (const DeviceInformation *device : devices)
        out() << device->name() << '\t' << device->vendor() << '\t' << device->model() << '\t' << device->type()
              << '\n';
    out().flush();
    QCoreApplication::exit(ExitOk);
}

int ScanTool::open(const QString &device, const QString &user, const QString &password, bool withCredentials)
{
    const Interface::OpenStatus status = withCredentials
                                             ? m_interface->openDeviceWithCredentials(device, user, password)
                                             : m_interface->openDevice(device);
    switch (status) {
    case Interface::OpenOk:
        return ExitOk;
    case Interface::OpenAccessDenied:
        err() << "Access to " << device << " denied"
              << (withCredentials ? " with these credentials\n" : "; give --user and --password\n");
        return ExitAccessDenied;
    // Any other open status, named or not, is a plain error.
    default:
        err() << "Can not open " << device << "\n";
        return ExitError;
    }
}

int ScanTool::options(const QString &device, const QString &user, const QString &password, bool withCredentials)
{
    const int opened = open(device, user, password, withCredentials);
    if (opened != ExitOk)
        return opened;
    out() << QString::fromUtf8(QJsonDocument(m_interface->optionsJson()).toJson(QJsonDocument::Indented));
    out().flush();
    m_interface->closeDevice();
    return ExitOk;
}

int ScanTool::scan(const QString &device, const QMap<QString, QString> &values, const QString &user,
                   const QString &password, bool withCredentials, const QString &prefix)
{
    const int opened = open(device, user, password, withCredentials);
    if (opened != ExitOk)
        return opened;

    const int accepted = m_interface->applyOptionValues(values);
    // accepted may come back negative; qMax keeps the count of refused values at most
    // values.size(). With 3 values and 1 accepted it reports 2 of 3.
    if (accepted < values.size())
        err() << "Warning: " << (values.size() - qMax(accepted, 0)) << " of " << values.size()
              << " option values were not accepted\n";

    m_prefix = prefix;
    // Connected after the options are applied and before startScan, so no page or end of job from
    // this scan is missed.
    connect(m_interface, &Interface::scannedImageReady, this, &ScanTool::pageReady);
    connect(m_interface, &Interface::userMessage, this, &ScanTool::showMessage);
    connect(m_interface, &Interface::scanFinished, this, &ScanTool::jobFinished);
    connect(m_interface, &Interface::batchModeCountDown, this, &ScanTool::showCountDown);
    // Installed just before the job, so a Ctrl+C during opening still ends the process the default
    // way.
    watchStopSignals();
    m_interface->startScan();
    // Returns when jobFinished calls exit; the device is closed afterwards, also after a stop.
    QCoreApplication::exec();
    m_interface->closeDevice();
    return m_exitCode;
}

void ScanTool::pageReady(const QImage &image)
{
    ++m_pages;
    // Pages are numbered from 1 and padded to four digits: prefix out and the third page give
    // out_0003.png.
    const QString fileName = QStringLiteral("%1_%2.png").arg(m_prefix).arg(m_pages, 4, 10, QLatin1Char('0'));
    if (image.save(fileName, "PNG")) {
        out() << fileName << '\n';
    } else {
        // A page that cannot be written is lost: the job must not end as
        // if it had succeeded.
        err() << "Can not write " << fileName << "\n";
        m_saveFailed = true;
    }
    out().flush();
}

void ScanTool::showMessage(Interface::ScanStatus status, const QString &text)
{
    err() << statusKey(status) << ": " << text << "\n";
    err().flush();
}

void ScanTool::showCountDown(int remainingSeconds)
{
    err() << "Next page in " << remainingSeconds << " s\n";
    err().flush();
}

void ScanTool::jobFinished(Interface::ScanStatus status, const QString &text)
{
    out() << statusKey(status) << '\t' << text << '\n';
    out().flush();
    // A job that ends without ScanError still exits with ExitError if any page failed to save.
    m_exitCode = (status == Interface::ScanError || m_saveFailed) ? ExitError : ExitOk;
    QCoreApplication::exit(m_exitCode);
}

void ScanTool::stopRequested()
{
    char byte;
    // The byte must be drained, or the read notifier would keep firing for the same signal.
    ssize_t ignored = ::read(g_stopPipe[0], &byte, 1);
    (void)ignored;
    err() << "Stopping the scan job\n";
    err().flush();
    // The stop goes through the Interface, so the job still ends by scanFinished, saved pages
    // stay, and the exit code comes from jobFinished.
    m_interface->stopScan();
}

void ScanTool::watchStopSignals()
{
    // Set up once: an existing pipe or a failing pipe() leaves the signals with their default
    // handling.
    if (g_stopPipe[0] >= 0 || ::pipe(g_stopPipe) != 0)
        return;
    m_stopNotifier = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
    connect(m_stopNotifier.get(), &QSocketNotifier::activated, this, &ScanTool::stopRequested);
    // Handlers go in after the notifier exists, so the first signal already has a reader.
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}
