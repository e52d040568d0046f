/*
 * Implements the SANE C entry points over one global State that each test scripts. reset() empties
 * it and creates option 0, which holds the option count; addOption and the setters then build
 * options whose descriptors point into their own strings and vectors. The sane_* functions read
 * and change that state and serve the frames' bytes in chunks. Each call name goes into a
 * mutex-guarded log that any thread may write, and one chosen read can block until sane_cancel
 * arrives from another thread. Start, read and status text are exposed as int functions for
 * SaneDoubleStatus.c to wrap.
 */
#include "SaneDouble.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace SaneDouble {

namespace {

// Not guarded by a lock: only the call log and the cancel flag have mutexes for use across
// threads.
State g_state;
// Only its address is used, as the handle every successful sane_open returns.
int g_handleTag;
std::mutex g_callsMutex;
std::vector<std::string> g_calls;

// A read waiting for a cancel, which comes from another thread.
std::mutex g_cancelMutex;
std::condition_variable g_cancelled;
bool g_cancelSeen = false;

// Reads the enum field's bytes as a plain int, so a value that setConstraintType stored outside
// the enum still falls through to the default case.
int rawInt(const SANE_Constraint_Type &field)
{
    int value;
    std::memcpy(&value, &field, sizeof value);
    return value;
}

void logCall(const char *name)
{
    std::lock_guard<std::mutex> lock(g_callsMutex);
    g_calls.emplace_back(name);
}

// The descriptor holds pointers into this option's own strings and vectors, which can move when
// they are reassigned. Every builder therefore calls this after a change, and so does
// sane_get_option_descriptor.
void refreshPointers(FakeOption &o)
{
    o.descriptor.name = o.name.c_str();
    o.descriptor.title = o.title.c_str();
    o.descriptor.desc = o.description.c_str();
    switch (rawInt(o.descriptor.constraint_type)) {
    case SANE_CONSTRAINT_RANGE:
        o.descriptor.constraint.range = &o.range;
        break;
    case SANE_CONSTRAINT_WORD_LIST:
        // An empty word list gives a null pointer, not a pointer into an empty vector.
        o.descriptor.constraint.word_list = o.wordList.empty() ? nullptr : o.wordList.data();
        break;
    case SANE_CONSTRAINT_STRING_LIST:
        o.stringPointers.clear();
        for (const std::string &s : o.strings)
            o.stringPointers.push_back(s.c_str());
        // A null entry ends the string list; stringPointers is rebuilt on every call, so old
        // pointers never outlive their strings.
        o.stringPointers.push_back(nullptr);
        o.descriptor.constraint.string_list = o.stringPointers.data();
        break;
    default:
        break;
    }
}

} // namespace

SANE_Word Write::word() const
{
    SANE_Word w = 0;
    // A write shorter than a word fills only its first bytes, and the rest stay 0.
    std::memcpy(&w, bytes.data(), std::min(bytes.size(), sizeof w));
    return w;
}

std::string Write::text() const
{
    // Stops at the first NUL, or at the end of the bytes when there is none.
    return std::string(bytes.data(), strnlen(bytes.data(), bytes.size()));
}

std::vector<SANE_Word> Write::words() const
{
    // Trailing bytes that make no whole word are dropped: 10 bytes give 2 words.
    std::vector<SANE_Word> result(bytes.size() / sizeof(SANE_Word));
    std::memcpy(result.data(), bytes.data(), result.size() * sizeof(SANE_Word));
    return result;
}

State &state()
{
    return g_state;
}

std::vector<std::string> calls()
{
    std::lock_guard<std::mutex> lock(g_callsMutex);
    // A copy is returned under the lock, so the caller can read it while other threads keep
    // logging.
    return g_calls;
}

SANE_Handle handle()
{
    return &g_handleTag;
}

void reset()
{
    g_state = State();
    {
        std::lock_guard<std::mutex> lock(g_callsMutex);
        g_calls.clear();
    }
    {
        std::lock_guard<std::mutex> lock(g_cancelMutex);
        g_cancelSeen = false;
    }
    // Option 0 gets an empty name, an integer type and detect-only capability. After reset it
    // holds 1, and each addOption raises it.
    addOption("", SANE_TYPE_INT, sizeof(SANE_Word), SANE_CAP_SOFT_DETECT);
    option(0).title = "Number of options";
}

int addOption(const char *name, SANE_Value_Type type, SANE_Int size, SANE_Int cap,
              SANE_Constraint_Type constraint, SANE_Unit unit, const char *title)
{
    // options is a deque, so emplace_back leaves earlier options, and the pointers in their
    // descriptors, where they are.
    g_state.options.emplace_back();
    FakeOption &o = g_state.options.back();
    o.name = name;
    o.title = title ? title : name;
    o.description = std::string("Description of ") + name;
    o.descriptor.type = type;
    o.descriptor.unit = unit;
    o.descriptor.size = size;
    o.descriptor.cap = cap;
    o.descriptor.constraint_type = constraint;
    // The buffer is at least one word, so an option with size 0 can still go through setWord and
    // word.
    o.value.assign(size_t(std::max(size, SANE_Int(sizeof(SANE_Word)))), 0);
    refreshPointers(o);
    const int count = int(g_state.options.size());
    // The new count goes into option 0. Right after reset, the first addOption makes it 2 and
    // returns index 1.
    std::memcpy(g_state.options[0].value.data(), &count, sizeof count);
    return count - 1;
}

FakeOption &option(int index)
{
    // at() throws std::out_of_range for an index no option has.
    return g_state.options.at(size_t(index));
}

void setConstraintType(int index, int constraintType)
{
    FakeOption &o = option(index);
    // Copied as bytes, so a number beyond the enum is stored without a C++ enum conversion.
    std::memcpy(&o.descriptor.constraint_type, &constraintType, sizeof constraintType);
    refreshPointers(o);
}

void setRange(int index, SANE_Word min, SANE_Word max, SANE_Word quant)
{
    option(index).range = SANE_Range{min, max, quant};
    refreshPointers(option(index));
}

void setWordList(int index, std::initializer_list<SANE_Word> words)
{
    FakeOption &o = option(index);
    // The first element is the count: {75, 150, 300} is stored as {3, 75, 150, 300}.
    o.wordList.assign(1, SANE_Word(words.size()));
    o.wordList.insert(o.wordList.end(), words.begin(), words.end());
    refreshPointers(o);
}

void setStringList(int index, std::initializer_list<const char *> strings)
{
    FakeOption &o = option(index);
    o.strings.assign(strings.begin(), strings.end());
    refreshPointers(o);
}

void setWord(int index, SANE_Word value)
{
    // Writes only the first word, so longer values keep their later bytes.
    std::memcpy(option(index).value.data(), &value, sizeof value);
}

void setWords(int index, const std::vector<SANE_Word> &values)
{
    FakeOption &o = option(index);
    std::memset(o.value.data(), 0, o.value.size());
    // The buffer is zeroed first, so missing values read as 0. The copy is cut at the buffer's
    // size, so extra values are dropped.
    std::memcpy(o.value.data(), values.data(), std::min(o.value.size(), values.size() * sizeof(SANE_Word)));
}

void setString(int index, const char *text)
{
    FakeOption &o = option(index);
    std::memset(o.value.data(), 0, o.value.size());
    // Copying at most size − 1 bytes onto a zeroed buffer keeps a NUL at the end: an 8-byte option
    // holds at most 7 characters.
    std::strncpy(o.value.data(), text, o.value.size() - 1);
}

SANE_Word word(int index)
{
    SANE_Word w;
    std::memcpy(&w, option(index).value.data(), sizeof w);
    return w;
}

Frame frame(SANE_Frame format, int depth, int pixelsPerLine, int bytesPerLine, int lines, bool last,
            std::vector<unsigned char> data)
{
    Frame f;
    f.params.format = format;
    f.params.depth = depth;
    f.params.pixels_per_line = pixelsPerLine;
    f.params.bytes_per_line = bytesPerLine;
    f.params.lines = lines;
    f.params.last_frame = last ? SANE_TRUE : SANE_FALSE;
    f.data = std::move(data);
    return f;
}

} // namespace SaneDouble

using SaneDouble::g_state;
using SaneDouble::logCall;
using SaneDouble::g_cancelMutex;
using SaneDouble::g_cancelled;
using SaneDouble::g_cancelSeen;

extern "C" {

SANE_Status sane_init(SANE_Int *version_code, SANE_Auth_Callback authorize)
{
    logCall("sane_init");
    ++g_state.initCalls;
    // Kept only so that tests can check which callback was passed.
    g_state.authCallback = authorize;
    if (version_code)
        *version_code = SANE_VERSION_CODE(1, 0, 0);
    return SANE_STATUS_GOOD;
}

void sane_exit(void)
{
    logCall("sane_exit");
    ++g_state.exitCalls;
}

SANE_Status sane_get_devices(const SANE_Device ***device_list, SANE_Bool)
{
    logCall("sane_get_devices");
    // Runs before the list is built, so it can still change the devices, or block the calling
    // thread.
    if (g_state.beforeGetDevices)
        g_state.beforeGetDevices();
    // The arrays are static, so the list stays valid after return until the next call rebuilds it.
    // All records are built before any pointer is taken, because push_back may move them.
    static std::vector<SANE_Device> records;
    static std::vector<const SANE_Device *> pointers;
    records.clear();
    pointers.clear();
    for (const SaneDouble::FakeDevice &d : g_state.devices)
        records.push_back(SANE_Device{d.name.c_str(), d.vendor.c_str(), d.model.c_str(), d.type.c_str()});
    for (const SANE_Device &record : records)
        pointers.push_back(&record);
    pointers.push_back(nullptr);
    *device_list = pointers.data();
    // devicesStatus is returned even though the list is already filled in.
    return g_state.devicesStatus;
}

SANE_Status sane_open(SANE_String_Const name, SANE_Handle *handle)
{
    logCall("sane_open");
    // The name is recorded even when the open fails; a null name is recorded as empty.
    g_state.openedNames.emplace_back(name ? name : "");
    if (g_state.openStatus != SANE_STATUS_GOOD)
        return g_state.openStatus;
    *handle = SaneDouble::handle();
    return SANE_STATUS_GOOD;
}

void sane_close(SANE_Handle)
{
    logCall("sane_close");
    ++g_state.closeCalls;
}

const SANE_Option_Descriptor *sane_get_option_descriptor(SANE_Handle, SANE_Int option)
{
    if (option < 0 || size_t(option) >= g_state.options.size())
        return nullptr;
    SaneDouble::FakeOption &o = g_state.options[size_t(option)];
    // Refreshed on every fetch, so a test that edits option(i) directly still gets matching
    // pointers.
    SaneDouble::refreshPointers(o);
    return &o.descriptor;
}

SANE_Status sane_control_option(SANE_Handle, SANE_Int option, SANE_Action action, void *value, SANE_Int *info)
{
    // info is zeroed first, so every return path leaves it defined.
    if (info)
        *info = 0;
    if (option < 0 || size_t(option) >= g_state.options.size())
        return SANE_STATUS_INVAL;
    SaneDouble::FakeOption &o = g_state.options[size_t(option)];
    // A negative descriptor size counts as 0 bytes.
    const size_t size = size_t(std::max(o.descriptor.size, SANE_Int(0)));
    if (action == SANE_ACTION_GET_VALUE) {
        ++g_state.getValueCalls;
        if (o.getStatus != SANE_STATUS_GOOD)
            return o.getStatus;
        std::memcpy(value, o.value.data(), std::min(size, o.value.size()));
        return SANE_STATUS_GOOD;
    }
    if (action == SANE_ACTION_SET_VALUE) {
        SaneDouble::Write write;
        write.index = option;
        // The write is recorded before setStatus is checked, so refused writes appear in writes
        // too. Descriptor size bytes are copied from the caller's buffer.
        write.bytes.assign(static_cast<const char *>(value), static_cast<const char *>(value) + size);
        g_state.writes.push_back(write);
        if (o.setStatus != SANE_STATUS_GOOD)
            return o.setStatus;
        std::memcpy(o.value.data(), value, std::min(size, o.value.size()));
        // The adjusted value is what later GET_VALUE calls return, while infoOnSet (for example
        // SANE_INFO_INEXACT) tells the caller it changed.
        if (o.adjustOnSet)
            o.adjustOnSet(o.value);
        if (info)
            *info = o.infoOnSet;
        return SANE_STATUS_GOOD;
    }
    return SANE_STATUS_UNSUPPORTED;
}

SANE_Status sane_get_parameters(SANE_Handle, SANE_Parameters *params)
{
    ++g_state.parameterCalls;
    if (g_state.parametersStatus != SANE_STATUS_GOOD)
        return g_state.parametersStatus;
    // currentFrame stays −1 until a sane_start succeeds, so parameters asked for before that give
    // INVAL.
    if (g_state.currentFrame < 0 || size_t(g_state.currentFrame) >= g_state.frames.size())
        return SANE_STATUS_INVAL;
    *params = g_state.frames[size_t(g_state.currentFrame)].params;
    return SANE_STATUS_GOOD;
}

// sane_start, sane_read and sane_strstatus carry statuses a driver may
// choose freely; SaneDoubleStatus.c converts them from and to SANE_Status.
int saneDoubleStart(SANE_Handle)
{
    logCall("sane_start");
    // The call counter rises even when the start fails, and a failed start does not advance the
    // frame. With startStatuses {GOOD, DEVICE_BUSY}, the first start moves to frame 0 and the
    // second answers busy and stays on frame 0.
    const size_t call = size_t(g_state.startCalls++);
    if (call < g_state.startStatuses.size() && g_state.startStatuses[call] != SANE_STATUS_GOOD)
        return g_state.startStatuses[call];
    ++g_state.currentFrame;
    g_state.frameOffset = 0;
    return SANE_STATUS_GOOD;
}

int saneDoubleRead(SANE_Handle, SANE_Byte *data, SANE_Int max_length, SANE_Int *length)
{
    logCall("sane_read");
    const int call = g_state.readCalls++;
    if (g_state.beforeRead)
        g_state.beforeRead(call);
    *length = 0;
    // Calls are counted from 0. The waiting read touches no frame data. wait_for returns false
    // after 30 s without a cancel, giving IO_ERROR.
    if (call == g_state.readWaitingForCancel) {
        std::unique_lock<std::mutex> lock(g_cancelMutex);
        // Bounded, so that a missing cancel fails the test instead of
        // hanging it.
        const bool cancelled =
            g_cancelled.wait_for(lock, std::chrono::seconds(30), [] { return g_cancelSeen; });
        logCall("sane_read returned");
        return cancelled ? SANE_STATUS_CANCELLED : SANE_STATUS_IO_ERROR;
    }
    if (g_state.currentFrame < 0 || size_t(g_state.currentFrame) >= g_state.frames.size())
        return SANE_STATUS_INVAL;
    const std::vector<unsigned char> &bytes = g_state.frames[size_t(g_state.currentFrame)].data;
    const size_t left = bytes.size() - g_state.frameOffset;
    // Example: 250 bytes, chunkSize 100 and max_length 1000 give 100, 100 and 50 with GOOD, then 0
    // with endStatus. With lastChunkWithEof set, the 50 come with endStatus and there is no empty
    // read.
    const size_t n = std::min({left, size_t(max_length), size_t(g_state.chunkSize)});
    int status = SANE_STATUS_GOOD;
    if (n == 0)
        status = g_state.endStatus;
    else if (g_state.lastChunkWithEof && n == left)
        status = g_state.endStatus;
    std::memcpy(data, bytes.data() + g_state.frameOffset, n);
    g_state.frameOffset += n;
    *length = SANE_Int(n);
    // Only the reported count changes; the bytes copied and the offset follow n.
    if (g_state.reportedCountOverride != 0)
        *length = g_state.reportedCountOverride;
    logCall("sane_read returned");
    return status;
}

void sane_cancel(SANE_Handle)
{
    logCall("sane_cancel");
    ++g_state.cancelCalls;
    {
        std::lock_guard<std::mutex> lock(g_cancelMutex);
        // Only reset clears the flag, so a cancel made before the waiting read lets that read
        // return at once.
        g_cancelSeen = true;
    }
    g_cancelled.notify_all();
    if (g_state.onCancel)
        g_state.onCancel();
}

SANE_Status sane_set_io_mode(SANE_Handle, SANE_Bool)
{
    return SANE_STATUS_UNSUPPORTED;
}

SANE_Status sane_get_select_fd(SANE_Handle, SANE_Int *)
{
    return SANE_STATUS_UNSUPPORTED;
}

SANE_String_Const saneDoubleStatusText(int status)
{
    static const char *const texts[] = {
        "Success", "Operation not supported", "Operation was cancelled", "Device busy",
        "Invalid argument", "End of file reached", "Document feeder jammed",
        "Document feeder out of documents", "Scanner cover is open", "Error during device I/O",
        "Out of memory", "Access to resource has been denied",
    };
    // The texts follow SANE_Status numbering from 0; negative or larger values get the generic
    // text.
    if (status >= 0 && size_t(status) < sizeof texts / sizeof texts[0])
        return texts[status];
    return "Unknown SANE status code";
}

} // extern "C"
