#pragma once

// A scripted stand-in for libsane: the unit tests link it instead of the
// real library and set, per test, the option descriptors, their values, the
// answers to writes and the byte stream of a scan.

#include <sane/sane.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace SaneDouble {

struct FakeOption
{
    SANE_Option_Descriptor descriptor{};
    std::string name, title, description;
    SANE_Range range{};
    std::vector<SANE_Word> wordList;           // count first, as SANE wants it
    std::vector<std::string> strings;
    std::vector<SANE_String_Const> stringPointers;
    std::vector<char> value;                   // the device's value, descriptor size bytes
    SANE_Int infoOnSet = 0;                    // SANE_INFO_* answered to a write
    SANE_Status setStatus = SANE_STATUS_GOOD;
    SANE_Status getStatus = SANE_STATUS_GOOD;
    // Lets a test model a device that adjusts what it is given.
    std::function<void(std::vector<char> &)> adjustOnSet;
};

struct Write
{
    int index;
    std::vector<char> bytes;
    SANE_Word word() const;
    std::string text() const;
    std::vector<SANE_Word> words() const;
};

struct Frame
{
    SANE_Parameters params{};
    std::vector<unsigned char> data;
};

struct FakeDevice
{
    std::string name, vendor, model, type;
};

struct State
{
    // Library and device lifetime.
    int initCalls = 0;
    int exitCalls = 0;
    SANE_Auth_Callback authCallback = nullptr;
    std::vector<FakeDevice> devices;
    SANE_Status devicesStatus = SANE_STATUS_GOOD;
    std::function<void()> beforeGetDevices;    // runs on the discovery thread
    SANE_Status openStatus = SANE_STATUS_GOOD;
    std::vector<std::string> openedNames;
    int closeCalls = 0;
    std::function<void()> onCancel;            // runs on the thread that cancels


    std::deque<FakeOption> options;            // index 0 is the option count
    std::vector<Write> writes;
    int getValueCalls = 0;

    // Statuses a driver answers are kept as numbers: a driver may answer
    // one beyond the SANE_Status values.
    std::vector<Frame> frames;
    std::vector<int> startStatuses;            // by call; missing ones are GOOD
    SANE_Status parametersStatus = SANE_STATUS_GOOD;
    int chunkSize = 100000;                    // most bytes per sane_read
    int endStatus = SANE_STATUS_EOF;           // after the data of a frame
    bool lastChunkWithEof = false;             // deliver the last bytes together with EOF
    int reportedCountOverride = 0;             // when not 0, every read claims this count
    std::function<void(int readCall)> beforeRead;
    // This sane_read call (after beforeRead) waits until sane_cancel, from
    // any thread, and then answers SANE_STATUS_CANCELLED without data, as a
    // device does whose read only a cancel ends; -1: no read waits.
    int readWaitingForCancel = -1;

    int startCalls = 0;
    int parameterCalls = 0;
    int readCalls = 0;
    int cancelCalls = 0;
    int currentFrame = -1;
    size_t frameOffset = 0;
};

State &state();
// Names of the SANE calls in the order they were made, from every thread.
std::vector<std::string> calls();
void reset();
SANE_Handle handle();

// Option builders; each returns the option index.
int addOption(const char *name, SANE_Value_Type type, SANE_Int size,
              SANE_Int cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT,
              SANE_Constraint_Type constraint = SANE_CONSTRAINT_NONE, SANE_Unit unit = SANE_UNIT_NONE,
              const char *title = nullptr);
void setRange(int index, SANE_Word min, SANE_Word max, SANE_Word quant);
void setWordList(int index, std::initializer_list<SANE_Word> words);
void setStringList(int index, std::initializer_list<const char *> strings);
void setWord(int index, SANE_Word value);
void setWords(int index, const std::vector<SANE_Word> &values);
void setString(int index, const char *text);
SANE_Word word(int index);
FakeOption &option(int index);
// A constraint type as a driver's C code may leave it, also beyond the enum.
void setConstraintType(int index, int constraintType);

// Frame builders.
Frame frame(SANE_Frame format, int depth, int pixelsPerLine, int bytesPerLine, int lines, bool last,
            std::vector<unsigned char> data);

} // namespace SaneDouble
