/*
 * Holds all per-device state behind Interface and drives scan jobs. Opening reads option 0 as the
 * option count and builds a typed option object for each descriptor. It then appends four
 * software-side options (page size, batch mode, batch delay, invert), creates the scan thread and
 * applies defaults. A job is a chain: startScanThread prepares and starts the thread, and its
 * finished signal reaches imageScanFinished. That slot either restarts the thread (feeder, button
 * wait), arms the batch countdown, or calls finishScan. Three timers on the GUI thread poll
 * options that ask for it, count down batch delays in seconds, and debounce value reloads.
 */
#include "InterfacePrivate.h"

#include "ActionOption.h"
#include "AuthStore.h"
#include "BaseOption.h"
#include "BatchDelayOption.h"
#include "BatchModeOption.h"
#include "BoolOption.h"
#include "DoubleOption.h"
#include "FindSaneDevicesThread.h"
#include "GammaOption.h"
#include "IntegerOption.h"
#include "InternalOption.h"
#include "InvertOption.h"
#include "ListOption.h"
#include "Log.h"
#include "OptionNames.h"
#include "OptionTypeDetection.h"
#include "PageSizeOption.h"
#include "SaneValues.h"
#include "ScanThread.h"
#include "StringOption.h"

#include <QDebug>
#include <QRegularExpression>
#include <QVarLengthArray>

namespace SaneCore {

InterfacePrivate::InterfacePrivate(Interface *q)
    : q(q)
{
    // The discovery thread and auth store are shared singletons; only the last Interface
    // destructor destroys them.
    m_discovery = FindSaneDevicesThread::instance();
    // Both slots run on each finished search in connection order: first vendor and model are
    // filled for the open device, then the list is broadcast.
    connect(m_discovery, &QThread::finished, this, &InterfacePrivate::devicesListUpdated);
    connect(m_discovery, &QThread::finished, this, &InterfacePrivate::signalDevicesListUpdate);
    m_authStore = AuthStore::instance();
    // Poll every 100 ms. The batch timer ticks once a second, so m_batchCounter counts seconds.
    m_pollTimer.setInterval(100);
    connect(&m_pollTimer, &QTimer::timeout, this, &InterfacePrivate::pollPollOptions);
    m_batchTimer.setInterval(1000);
    connect(&m_batchTimer, &QTimer::timeout, this, &InterfacePrivate::batchModeTimerUpdate);
    // Single-shot, so a burst of valuesNeedReload requests collapses into one reloadValues call.
    m_reloadTimer.setSingleShot(true);
    connect(&m_reloadTimer, &QTimer::timeout, this, &InterfacePrivate::reloadValues);
}

InterfacePrivate::~InterfacePrivate()
{
    clearDeviceOptions();
}

const QHash<QString, int> &InterfacePrivate::optionIdByName()
{
    // A function-local static, built once on the first call with thread-safe initialisation.
    static const QHash<QString, int> table{
        {QStringLiteral("source"), OptSource},
        {QStringLiteral("mode"), OptMode},
        {QStringLiteral("depth"), OptDepth},
        {QStringLiteral("resolution"), OptResolution},
        {QStringLiteral("tl-x"), OptTopLeftX},
        {QStringLiteral("tl-y"), OptTopLeftY},
        {QStringLiteral("br-x"), OptBottomRightX},
        {QStringLiteral("br-y"), OptBottomRightY},
        {QStringLiteral("film-type"), OptFilmType},
        {QStringLiteral("negative"), OptNegative},
        {InvertColorsOptionName, OptInvertColors},
        {PageSizeOptionName, OptPageSize},
        {QStringLiteral("threshold"), OptThreshold},
        {QStringLiteral("x-resolution"), OptXResolution},
        {QStringLiteral("y-resolution"), OptYResolution},
        {QStringLiteral("preview"), OptPreview},
        {QStringLiteral("wait-for-button"), OptWaitForButton},
        {QStringLiteral("brightness"), OptBrightness},
        {QStringLiteral("contrast"), OptContrast},
        {QStringLiteral("gamma-table"), OptGamma},
        {QStringLiteral("red-gamma-table"), OptGammaRed},
        {QStringLiteral("green-gamma-table"), OptGammaGreen},
        {QStringLiteral("blue-gamma-table"), OptGammaBlue},
        {QStringLiteral("black-level"), OptBlackLevel},
        {QStringLiteral("white-level"), OptWhiteLevel},
        {BatchModeOptionName, OptBatchMode},
        {BatchTimeDelayOptionName, OptBatchDelay},
    };
    return table;
}

Interface::OpenStatus InterfacePrivate::open(const QString &deviceName, const QString *userName,
                                             const QString *password)
{
    // A second open on the same interface fails instead of replacing the open handle; the caller
    // must close first.
    if (m_handle || deviceName.isEmpty())
        return Interface::OpenFailed;

    m_deviceName = deviceName;
    // Credentials are stored before sane_open, because SANE backends request them through the
    // authorization callback during the open.
    if (userName)
        m_authStore->setDeviceAuth(deviceName, *userName, password ? *password : QString());

    SANE_Handle handle = nullptr;
    const int status = sane_open(deviceName.toLatin1().constData(), &handle);
    // Returns before any cleanup, so the caller can retry the same device through
    // openDeviceWithCredentials.
    if (status == SANE_STATUS_ACCESS_DENIED)
        return Interface::OpenAccessDenied;
    if (status != SANE_STATUS_GOOD || !handle) {
        VLOG(error) << "sane_open(\"" << deviceName << "\", &handle) failed! status = " << saneStatusText(status);
        // Only credentials supplied with this call are dropped on failure.
        if (userName)
            m_authStore->clearDeviceAuth(deviceName);
        m_deviceName.clear();
        return Interface::OpenFailed;
    }
    m_handle = handle;
    return loadDeviceOptions();
}

Interface::OpenStatus InterfacePrivate::loadDeviceOptions()
{
    optionIdByName();
    // If a search has already finished, vendor and model are taken from it now; otherwise
    // devicesListUpdated fills them when a search finishes.
    if (!m_discovery->deviceList().isEmpty())
        devicesListUpdated();

    // By SANE convention, descriptor 0 is the option count, an integer word. The buffer is sized
    // from the descriptor so a larger declared size cannot overflow it, and only the first word is
    // copied.
    const SANE_Option_Descriptor *countDescriptor = sane_get_option_descriptor(m_handle, 0);
    SANE_Word count = 0;
    bool countRead = false;
    // A declared size below one word would leave the count partly unread, so it counts as
    // unreadable.
    if (countDescriptor && countDescriptor->size >= int(sizeof(SANE_Word))) {
        QVarLengthArray<char, 64> buffer(countDescriptor->size);
        if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) == SANE_STATUS_GOOD) {
            memcpy(&count, buffer.constData(), sizeof count);
            countRead = true;
        }
    }
    if (!countRead) {
        VLOG(error) << "Can not read the option count of " << m_deviceName;
        // The caller hears OpenFailed and has no device to close, so the
        // handle must not stay open behind its back.
        m_authStore->clearDeviceAuth(m_deviceName);
        sane_close(m_handle);
        m_handle = nullptr;
        m_deviceName.clear();
        m_deviceVendor.clear();
        m_deviceModel.clear();
        return Interface::OpenFailed;
    }

    BaseOption *topLeftX = nullptr;
    BaseOption *topLeftY = nullptr;
    BaseOption *bottomRightX = nullptr;
    BaseOption *bottomRightY = nullptr;
    BaseOption *resolution = nullptr;

    // Starts at 1 because index 0 is the count itself. For example, a count of 12 yields
    // descriptors 1 to 11.
    for (int index = 1; index < count; ++index) {
        const SANE_Option_Descriptor *descriptor = sane_get_option_descriptor(m_handle, index);
        if (!descriptor) {
            // A count beyond the device's descriptors would otherwise make
            // us create empty options until the count runs out.
            VLOG(error) << "Option count " << count << " of " << m_deviceName << " ends at descriptor " << index;
            break;
        }
        BaseOption *option = nullptr;
        // Any kind not listed falls back to a plain BaseOption, so every index still gets an entry
        // and a position.
        switch (detectOptionType(descriptor)) {
        case Option::TypeBool:
            option = new BoolOption(m_handle, index);
            break;
        case Option::TypeInteger:
            option = new IntegerOption(m_handle, index);
            break;
        case Option::TypeDouble:
            option = new DoubleOption(m_handle, index);
            break;
        case Option::TypeValueList:
            option = new ListOption(m_handle, index);
            break;
        case Option::TypeString:
            option = new StringOption(m_handle, index);
            break;
        case Option::TypeGamma:
            option = new GammaOption(m_handle, index);
            break;
        case Option::TypeAction:
            option = new ActionOption(m_handle, index);
            break;
        default:
            option = new BaseOption(m_handle, index);
            break;
        }
        // name() is read right after, so the descriptor must be loaded before the value.
        option->reloadDescriptor();
        option->readValue();

        const QString name = option->name();
        // Remembered for the PageSizeOption built after the loop; each pointer stays null if the
        // device lacks that option.
        if (name == QLatin1String("tl-x"))
            topLeftX = option;
        else if (name == QLatin1String("tl-y"))
            topLeftY = option;
        else if (name == QLatin1String("br-x"))
            bottomRightX = option;
        else if (name == QLatin1String("br-y"))
            bottomRightY = option;
        else if (name == QLatin1String("resolution"))
            resolution = option;

        if (name == QLatin1String("source")) {
            // Evaluated once with the current source and again on every change of it.
            determineMultiPageScanning(option->value());
            connect(option, &BaseOption::valueChanged, this, &InterfacePrivate::determineMultiPageScanning);
        } else if (name == QLatin1String("wait-for-button")) {
            connect(option, &BaseOption::valueChanged, this, &InterfacePrivate::setWaitForExternalButton);
        }

        addOption(option);

        // Every polled option is reread by the poll timer, but only bool ones report their changes
        // as buttonPressed with the option's name and title.
        if (option->needsPolling()) {
            m_pollOptions.append(option);
            if (option->type() == Option::TypeBool) {
                connect(option, &BaseOption::valueChanged, this, [this, option](const QVariant &value) {
                    emit q->buttonPressed(option->name(), option->title(), value.toBool());
                });
            }
        }
    }

    // Software options come after all device options. clearDeviceOptions deletes from the end, so
    // the page-size option goes before the geometry options it was given.
    auto *pageSize = new PageSizeOption(topLeftX, topLeftY, bottomRightX, bottomRightY, resolution);
    addOption(pageSize);
    m_batchModeOption = new BatchModeOption;
    addOption(m_batchModeOption);
    m_batchDelayOption = new BatchDelayOption;
    addOption(m_batchDelayOption);
    auto *invert = new InvertOption;
    addOption(invert);

    // The polling timer is skipped for device names containing pixma followed later by four
    // dot-separated digit groups.
    static const QRegularExpression networkPixma(QStringLiteral("pixma.*\\d+\\.\\d+\\.\\d+\\.\\d+"));
    m_pollingDisabled = networkPixma.match(m_deviceName).hasMatch();
    if (!m_pollingDisabled && !m_pollOptions.isEmpty())
        m_pollTimer.start();

    // One scan thread per open device, deleted in closeDevice. Invert and resolution are pushed
    // now and kept in step through valueChanged.
    m_scanThread = new ScanThread(m_handle);
    m_scanThread->setImageInverted(invert->value());
    connect(invert, &BaseOption::valueChanged, m_scanThread, &ScanThread::setImageInverted);
    if (resolution) {
        m_scanThread->setImageResolution(resolution->value());
        connect(resolution, &BaseOption::valueChanged, m_scanThread, &ScanThread::setImageResolution);
    }
    connect(m_scanThread, &ScanThread::scanProgressUpdated, q, &Interface::scanProgress);
    connect(m_scanThread, &QThread::finished, this, &InterfacePrivate::imageScanFinished);

    // Defaults go last, so each setValue runs with all options and connections in place. A device
    // lacking mode, depth or resolution is skipped, and a refused value is not reported.
    applyDefaultValues();
    return Interface::OpenOk;
}

void InterfacePrivate::addOption(BaseOption *option)
{
    // The option and its facade are appended together, so one position addresses both. The tenth
    // option added sits at position 9 in each list, and m_optionIndex stores that 9.
    m_options.append(option);
    auto *facade = new InternalOption(option);
    m_facades.append(facade);
    connect(option, &BaseOption::optionsNeedReload, this, &InterfacePrivate::reloadOptions);
    connect(option, &BaseOption::valuesNeedReload, this, &InterfacePrivate::scheduleValuesReload);
    // Only names in the table get an id. A later option with the same name overwrites the id's
    // position, because QHash insert replaces.
    const auto id = optionIdByName().constFind(option->name());
    if (id != optionIdByName().constEnd())
        m_optionIndex.insert(id.value(), m_options.size() - 1);
}

void InterfacePrivate::applyDefaultValues()
{
    if (BaseOption *mode = optionObject(OptMode))
        mode->setValue(QStringLiteral("Color"));
    if (BaseOption *depth = optionObject(OptDepth))
        depth->setValue(8);
    if (BaseOption *resolution = optionObject(OptResolution))
        resolution->setValue(300);
}

BaseOption *InterfacePrivate::optionObject(OptionId id) const
{
    const auto it = m_optionIndex.constFind(id);
    return it == m_optionIndex.constEnd() ? nullptr : m_options.value(it.value());
}

bool InterfacePrivate::closeDevice()
{
    if (!m_handle)
        return false;
    // A running job is cancelled first.
    stopScan();
    // Stopping a countdown reports the end of the job, and a receiver may
    // have closed the device in answer already.
    if (!m_handle)
        return true;
    // Ending the job makes imageScanFinished drop any finished() already queued from the thread.
    m_jobActive = false;
    m_batchTimer.stop();
    m_reloadTimer.stop();
    if (m_scanThread) {
        // From here on, the thread's signals reach neither this object nor the public one.
        disconnect(m_scanThread, nullptr, this, nullptr);
        disconnect(m_scanThread, nullptr, q, nullptr);
        // The thread may sit in a blocking read, which the stop ends; the
        // handle must not be closed under a running read, nor with a
        // sane_start that lacks its sane_cancel.
        m_scanThread->cancelScan();
        m_scanThread->wait();
        m_scanThread->cancelDevice();
        delete m_scanThread;
        m_scanThread = nullptr;
    }
    // Stored credentials for the device are dropped on every close.
    m_authStore->clearDeviceAuth(m_deviceName);
    sane_close(m_handle);
    m_handle = nullptr;
    // Runs last because it clears m_deviceName, which the credential call above still needed.
    clearDeviceOptions();
    return true;
}

void InterfacePrivate::clearDeviceOptions()
{
    // Facades and the page-size option point at earlier entries, so the
    // lists are emptied from the end.
    while (!m_facades.isEmpty())
        delete m_facades.takeLast();
    // With options [tl-x, …, br-y, page size, batch, delay, invert], the software options are
    // deleted first while the geometry options page size was given still exist.
    while (!m_options.isEmpty())
        delete m_options.takeLast();
    m_optionIndex.clear();
    m_pollOptions.clear();
    m_pollTimer.stop();
    m_deviceName.clear();
    m_deviceVendor.clear();
    m_deviceModel.clear();
    // Reset because the objects they pointed at were just deleted with the list.
    m_batchModeOption = nullptr;
    m_batchDelayOption = nullptr;
    m_executeMultiPage = false;
    m_waitForExternalButton = false;
}

// values arrives by copy, so erasing source and mode below leaves the caller's map untouched.
int InterfacePrivate::applyOptionValues(QMap<QString, QString> values, QStringList *refused)
{
    // Options are not changed while a page is being read.
    if (!m_handle || (m_scanThread && m_scanThread->isRunning()))
        return -1;
    int accepted = 0;
    auto apply = [&](BaseOption *option, const QString &value) {
        // An empty text is a choice the form left open: the device keeps
        // its value.
        if (value.isEmpty())
            return;
        // The text goes in as a string QVariant, and each option's own parsing decides whether it
        // fits.
        if (option->setValue(QVariant(value))) {
            ++accepted;
            return;
        }
        // A hidden or disabled option takes no value whatever it is; only a
        // value the device could have taken and did not is worth a word.
        if (option->state() != Option::StateActive)
            return;
        const QString entry = option->name() + QStringLiteral(" = ") + value;
        qWarning().noquote() << "int SaneCore::Interface::applyOptionValues(const QMap<QString, QString>&)"
                             << "The device refused" << entry;
        if (refused)
            refused->append(entry);
    };
    // The source decides which modes exist and the mode which depths and
    // resolutions exist, so these two go first whatever the map order.
    for (OptionId id : {OptSource, OptMode}) {
        BaseOption *option = optionObject(id);
        if (!option)
            continue;
        const auto it = values.find(option->name());
        if (it == values.end())
            continue;
        apply(option, it.value());
        // Erased so the second pass does not set them again.
        values.erase(it);
    }
    // Remaining values go in option-list order. Names that match no option are ignored without a
    // word, and options sharing a name each get the value.
    for (BaseOption *option : qAsConst(m_options)) {
        const auto it = values.constFind(option->name());
        if (it != values.constEnd())
            apply(option, it.value());
    }
    return accepted;
}

void InterfacePrivate::reloadOptions()
{
    for (BaseOption *option : qAsConst(m_options)) {
        option->reloadDescriptor();
        option->readValue();
    }
}

void InterfacePrivate::reloadValues()
{
    for (BaseOption *option : qAsConst(m_options))
        option->readValue();
}

void InterfacePrivate::scheduleValuesReload()
{
    // Restarting the 5 ms single-shot timer on each request collapses a burst into one reload.
    m_reloadTimer.start(5);
}

void InterfacePrivate::pollPollOptions()
{
    for (BaseOption *option : qAsConst(m_pollOptions))
        option->readValue();
}

void InterfacePrivate::devicesListUpdated()
{
    // Looks up vendor and model once per open device, and does nothing when no device is open.
    if (!m_deviceVendor.isEmpty() || m_deviceName.isEmpty())
        return;
    m_discovery->findDevice(m_deviceName, &m_deviceVendor, &m_deviceModel);
}

void InterfacePrivate::signalDevicesListUpdate()
{
    emit q->availableDevices(m_discovery->deviceList());
}

void InterfacePrivate::determineMultiPageScanning(const QVariant &value)
{
    const QString source = value.toString();
    // Plain substring tests, so a source such as "ADF Front" or "Duplex" makes a job continue page
    // after page, while "Flatbed" does not.
    m_executeMultiPage = source.contains(QLatin1String("Automatic Document Feeder"))
                         || source.contains(QLatin1String("ADF")) || source.contains(QLatin1String("Duplex"));
}

void InterfacePrivate::setWaitForExternalButton(const QVariant &value)
{
    m_waitForExternalButton = value.toBool();
}

void InterfacePrivate::startScanThread()
{
    // Prepared here, not on the thread: a stop from now on is kept.
    m_scanThread->prepareScan();
    emit q->scanProgress(-1);
    // A receiver of the signal may have closed the device or stopped the
    // job meanwhile.
    if (!m_scanThread)
        return;
    // A stop that arrived during the signal ends the job here without starting the thread.
    if (m_scanThread->readStatus() == ReadCancel) {
        finishStoppedScan();
        return;
    }
    m_scanThread->start(QThread::InheritPriority);
}

void InterfacePrivate::startScan()
{
    if (!m_handle || !m_scanThread)
        return;
    m_cancelMultiPage = false;
    // A pending debounced reload runs now, so the scan starts from current values.
    if (m_reloadTimer.isActive()) {
        m_reloadTimer.stop();
        reloadValues();
    }
    // Polling pauses for the whole job and resumes in finishScan.
    m_pollTimer.stop();
    m_jobActive = true;
    startScanThread();
}

void InterfacePrivate::stopScan()
{
    if (!m_handle)
        return;
    // Set even with no job running, so no further feeder, batch or button-wait page starts;
    // startScan resets it.
    m_cancelMultiPage = true;
    if (m_scanThread && m_jobActive)
        m_scanThread->cancelScan();
    // During a batch countdown no thread runs and nothing else would report the end, so the
    // countdown is zeroed and the job is finished here.
    if (m_batchTimer.isActive()) {
        m_batchTimer.stop();
        emit q->batchModeCountDown(0);
        // A receiver of batchModeCountDown may have closed the device, which already ended the
        // job.
        if (m_handle)
            finishStoppedScan();
    }
}

void InterfacePrivate::imageScanFinished()
{
    // Only the end of a page of the current job counts; a finished() queued
    // before the device was closed (or reopened) is ignored.
    if (!m_handle || !m_scanThread || sender() != m_scanThread || !m_jobActive || m_scanThread->isRunning())
        return;

    // Progress 100 is sent at every page end, whatever the outcome.
    emit q->scanProgress(100);
    if (!m_scanThread)
        return;

    const ReadStatus readStatus = m_scanThread->readStatus();
    if (readStatus == ReadCancel) {
        // Whatever the device answered to the interrupted read, the user
        // stopped; the pages before this one are kept.
        finishStoppedScan();
        return;
    }
    if (readStatus == ReadReady) {
        m_scanThread->lockScanImage();
        // Copied under the lock so the thread cannot change the image mid-copy; receivers get
        // their own copy.
        const QImage image = *m_scanThread->scanImage();
        m_scanThread->unlockScanImage();
        emit q->scannedImageReady(image);
        if (!m_scanThread)
            return;

        // Order of precedence: feeder sources continue first, then batch mode, then button wait. A
        // stop request skips all three.
        if (m_executeMultiPage && !m_cancelMultiPage) {
            startScanThread();
            return;
        }
        if (m_batchModeOption && m_batchModeOption->value().toBool() && !m_cancelMultiPage) {
            // With a delay of 3, the first call and the next three ticks emit 3, 2, 1 and 0, and
            // the last of them starts the next page, three seconds on.
            m_batchCounter = 0;
            // Started before the first tick so that a delay of 0, which
            // starts the next page at once and stops the timer, stays stopped.
            m_batchTimer.start();
            batchModeTimerUpdate();
            return;
        }
        // A stop request also ends a job that waits for the device's button.
        if (!m_waitForExternalButton || m_cancelMultiPage) {
            finishScan(Interface::ScanOk, QString());
            return;
        }
        VLOG(info) << "waiting for external button press to start next scan";
        // The next page is started at once, and the log notes that it waits for the device's
        // button.
        startScanThread();
        return;
    }

    // The SANE status the thread ended with, kept as an int so unknown codes still reach the
    // switch.
    const int status = m_scanThread->saneStatus();
    const QString text = saneStatusText(status);
    if (readStatus == ReadError && status == SANE_STATUS_GOOD) {
        // The device said all was well but sent what cannot become an
        // image (an unsupported format or unusable parameters): that page
        // is lost, which is an error, not a success.
        const QString error = Interface::tr("The scanner sent image data that can not be read.");
        emit q->userMessage(Interface::ScanError, error);
        if (m_handle)
            finishScan(Interface::ScanError, error);
        return;
    }
    switch (status) {
    case SANE_STATUS_GOOD:
    case SANE_STATUS_CANCELLED:
    // CANCELLED and EOF end the job as a success, carrying the library's text.
    case SANE_STATUS_EOF:
        finishScan(Interface::ScanOk, text);
        return;
    case SANE_STATUS_NO_DOCS:
        // An empty feeder is reported as information, not as a failure.
        emit q->userMessage(Interface::ScanInformation, text);
        // The userMessage receiver may have closed the device, and then no scanFinished follows.
        if (m_handle)
            finishScan(Interface::ScanInformation, text);
        return;
    default:
        // Every other status, also any beyond those SANE 1.0 defines,
        // ends the job as an error with the library's text.
        emit q->userMessage(Interface::ScanError, text);
        if (m_handle)
            finishScan(Interface::ScanError, text);
        return;
    }
}

void InterfacePrivate::finishScan(Interface::ScanStatus status, const QString &text)
{
    m_jobActive = false;
    // cancelDevice runs at every job end, whether after success, a stop or an error.
    if (m_scanThread)
        m_scanThread->cancelDevice();
    // Polling resumes only if some option needs it and the device name did not turn it off.
    if (!m_pollOptions.isEmpty() && !m_pollingDisabled)
        m_pollTimer.start();
    // Emitted last, so a receiver that starts another job or closes the device already finds
    // m_jobActive false.
    emit q->scanFinished(status, text);
}

void InterfacePrivate::finishStoppedScan()
{
    finishScan(Interface::ScanOk, Interface::tr("Scanning stopped by user."));
}

void InterfacePrivate::batchModeTimerUpdate()
{
    // The delay is read on every tick, so a change during the countdown takes effect; a missing
    // option counts as 0.
    const int delay = m_batchDelayOption ? m_batchDelayOption->value().toInt() : 0;
    emit q->batchModeCountDown(delay - m_batchCounter);
    // A receiver of the countdown may have closed the device during the emit.
    if (!m_handle) {
        m_batchTimer.stop();
        return;
    }
    // Once the counter reaches the delay, the timer stops before the page starts, so a delay of 0
    // starts at once and never ticks.
    if (m_batchCounter >= delay) {
        m_batchCounter = 0;
        m_batchTimer.stop();
        if (m_scanThread)
            startScanThread();
    }
    ++m_batchCounter;
}

} // namespace SaneCore
