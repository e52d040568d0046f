/*
 * Wraps a SANE option constrained to a word list or a string list. reloadDescriptor counts the
 * entries, and that count bounds every list walk and hides the option when there is no real
 * choice. readValue decodes the device value into the cached m_value. setValue maps a requested
 * text or number to a listed entry, writes it, then reads back what the device kept.
 */
#include "ListOption.h"

#include "OptionValueAliases.h"
#include "SaneValueTraits.h"

#include "Log.h"

#include <climits>

namespace SaneCore {

ListOption::ListOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeValueList);
}

bool ListOption::hasWordList() const
{
    const SANE_Option_Descriptor *d = descriptor();
    // Word lists count only for int and fixed options with a non-null list; string lists likewise
    // need a string-typed option.
    return d && saneInt(d->constraint_type) == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list
           && (saneInt(d->type) == SANE_TYPE_INT || saneInt(d->type) == SANE_TYPE_FIXED);
}

bool ListOption::hasStringList() const
{
    const SANE_Option_Descriptor *d = descriptor();
    return d && saneInt(d->constraint_type) == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list
           && saneInt(d->type) == SANE_TYPE_STRING;
}

void ListOption::logUnhandledType() const
{
    VLOG(error) << name() << " can not handle type: " << (descriptor() ? saneInt(descriptor()->type) : -1);
}

void ListOption::reloadDescriptor()
{
    // The base reload runs first so descriptor() returns the fresh descriptor. The count is reset
    // so a descriptor without a usable list leaves zero.
    BaseOption::reloadDescriptor();
    m_entryCount = 0;
    if (hasWordList()) {
        // In a SANE word list the first word is the number of entries that follow, so entries sit
        // at indices 1..count; a negative count is clamped to 0.
        m_entryCount = qMax(0, int(descriptor()->constraint.word_list[0]));
    } else if (hasStringList()) {
        const SANE_String_Const *list = descriptor()->constraint.string_list;
        // String lists carry no count and end with a null pointer: {"Color", "Gray", NULL} counts
        // 2.
        while (list[m_entryCount])
            ++m_entryCount;
    } else if (descriptor()) {
        logUnhandledType();
    }
}

Option::OptionState ListOption::state() const
{
    // Zero or one entry offers no choice, so the option is hidden whatever the device state.
    if (m_entryCount < 2)
        return Option::StateHidden;
    return BaseOption::state();
}

void ListOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    QVariant newValue;
    switch (saneInt(descriptor()->type)) {
    case SANE_TYPE_FIXED:
        newValue = SaneFixed::decode(raw.constData());
        break;
    case SANE_TYPE_STRING:
        newValue = SaneString::decode(raw.constData());
        break;
    case SANE_TYPE_INT:
        newValue = SaneInt::decode(raw.constData());
        break;
    default:
        return;
    }
    // Only a real change is announced, so rereading the same value emits nothing.
    if (newValue != m_value) {
        m_value = newValue;
        emit valueChanged(m_value);
    }
}

QVariantList ListOption::entries(bool latin1Strings) const
{
    QVariantList list;
    if (hasWordList()) {
        const SANE_Word *words = descriptor()->constraint.word_list;
        for (int i = 1; i <= m_entryCount; ++i) {
            if (saneInt(descriptor()->type) == SANE_TYPE_FIXED)
                list << fromFixed(words[i]);
            else
                list << int(words[i]);
        }
    } else if (hasStringList()) {
        const SANE_String_Const *strings = descriptor()->constraint.string_list;
        for (int i = 0; i < m_entryCount; ++i)
            list << (latin1Strings ? QString::fromLatin1(strings[i]) : QString::fromUtf8(strings[i]));
    } else {
        logUnhandledType();
    }
    return list;
}

QVariantList ListOption::valueList() const
{
    return entries(false);
}

QVariantList ListOption::internalValueList() const
{
    return entries(true);
}

QVariant ListOption::minimumValue() const
{
    if (state() == Option::StateHidden)
        return QVariant();
    if (!hasWordList()) {
        logUnhandledType();
        return QVariant();
    }
    const SANE_Word *words = descriptor()->constraint.word_list;
    // The list need not be sorted, so every entry is scanned: for {3, 600, 150, 300} the minimum
    // is 150.
    SANE_Word smallest = words[1];
    for (int i = 2; i <= m_entryCount; ++i)
        smallest = qMin(smallest, words[i]);
    if (saneInt(descriptor()->type) == SANE_TYPE_FIXED)
        return fromFixed(smallest);
    return int(smallest);
}

QVariant ListOption::value() const
{
    // While hidden, an empty value is reported even though the last read value stays cached.
    return state() == Option::StateHidden ? QVariant() : m_value;
}

QString ListOption::valueAsString() const
{
    return state() == Option::StateHidden ? QString() : m_value.toString();
}

bool ListOption::writeString(const char *entry)
{
    RawValue buffer;
    fillSaneString(entry, descriptorSize(), buffer);
    return writeValue(buffer.data());
}

bool ListOption::writeWord(SANE_Word word)
{
    return writeValue(&word);
}

bool ListOption::setValue(const QVariant &value)
{
    if (!descriptor())
        return false;
    const int valueType = saneInt(descriptor()->type);

    // Text is matched against entry names or parsed as a number; any other variant is snapped to
    // the nearest word-list entry further down.
    if (value.userType() == QMetaType::QString) {
        if (state() == Option::StateHidden)
            return false;
        const QString text = value.toString();
        if (valueType == SANE_TYPE_STRING) {
            if (!hasStringList())
                return false;
            const SANE_String_Const *strings = descriptor()->constraint.string_list;
            const char *match = nullptr;
            // Latin-1 is tried before UTF-8, so text taken from either internalValueList or
            // valueList finds its entry; the device's own string is what gets written.
            for (int i = 0; i < m_entryCount && !match; ++i) {
                if (QString::fromLatin1(strings[i]) == text)
                    match = strings[i];
            }
            for (int i = 0; i < m_entryCount && !match; ++i) {
                if (QString::fromUtf8(strings[i]) == text)
                    match = strings[i];
            }
            if (!match) {
                // Our settings say "ADF" or "Gray"; the driver may call them
                // otherwise.
                QStringList offered;
                for (int i = 0; i < m_entryCount; ++i)
                    offered << QString::fromUtf8(strings[i]);
                const int alias = OptionValueAliases::match(text, offered);
                if (alias >= 0)
                    match = strings[alias];
            }
            if (!match)
                return false;
            const bool written = writeString(match);
            // Reading back updates m_value and emits valueChanged with what the device kept, even
            // when the write failed.
            readValue();
            return written;
        }
        bool ok = false;
        SANE_Word word = 0;
        if (valueType == SANE_TYPE_FIXED) {
            const double d = text.toDouble(&ok);
            // Fixed values are 16.16 fixed point: 2.5 becomes 163840. Values outside the int range
            // are refused rather than converted.
            const double scaled = d * 65536.0;
            ok = ok && scaled > double(INT_MIN) && scaled < double(INT_MAX);
            word = ok ? SANE_Word(scaled) : 0;
        } else if (valueType == SANE_TYPE_INT) {
            word = text.toInt(&ok);
        } else {
            VLOG(error) << name() << " can only handle SANE_TYPE: INT, FIXED and STRING";
            return false;
        }
        if (!ok)
            return false;
        const bool written = writeWord(word);
        readValue();
        return written;
    }

    if (!hasWordList()) {
        logUnhandledType();
        return false;
    }
    if (m_entryCount < 1)
        return false;
    const double x = value.toDouble();
    const SANE_Word *words = descriptor()->constraint.word_list;
    const bool fixed = valueType == SANE_TYPE_FIXED;
    // Picks the closest entry: with 75, 150, 300 and a request of 200 the distances are 125, 50
    // and 100, so 150 is written.
    int best = 1;
    double bestDistance = qAbs((fixed ? fromFixed(words[1]) : double(words[1])) - x);
    for (int i = 2; i <= m_entryCount; ++i) {
        const double distance = qAbs((fixed ? fromFixed(words[i]) : double(words[i])) - x);
        // Strictly smaller: on a tie the earlier entry stays.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    const bool written = writeWord(words[best]);
    readValue();
    // Success is reported only when the chosen entry lies within 1.0 of the request, so 200
    // snapped to 150 returns false although 150 was written.
    return written && bestDistance < 1.0;
}

} // namespace SaneCore
