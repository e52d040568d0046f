/*
 * Finds the device entry that means the same choice as a saved setting. It tries the exact text
 * first, then the text in any case, then an entry of the same kind recognised by regular
 * expressions.
 */
#include "OptionValueAliases.h"

#include <QRegularExpression>

namespace SaneCore {

namespace {

enum class Kind { None, Feeder, Flatbed, Color, Gray, Lineart };

// What kind of choice a driver's text names. Feeder entries that mention a
// side or duplex still count as a feeder: the first one offered is taken.
Kind kindOf(const QString &text)
{
    // Built once, on the first call. Order matters: the unanchored feeder pattern is tried first,
    // so "Flatbed/ADF" counts as a feeder.
    static const struct {
        Kind kind;
        QRegularExpression pattern;
    } kinds[] = {
        {Kind::Feeder, QRegularExpression(QStringLiteral("\\b(adf|feeder|automatic document)"),
                                          QRegularExpression::CaseInsensitiveOption)},
        {Kind::Flatbed, QRegularExpression(QStringLiteral("^(flatbed|fb|normal)\\b"),
                                           QRegularExpression::CaseInsensitiveOption)},
        {Kind::Lineart, QRegularExpression(QStringLiteral("^(lineart|binary|black ?(&|and) ?white)$"),
                                           QRegularExpression::CaseInsensitiveOption)},
        {Kind::Gray, QRegularExpression(QStringLiteral("^(gr[ae]y|gr[ae]yscale)$"),
                                        QRegularExpression::CaseInsensitiveOption)},
        {Kind::Color, QRegularExpression(QStringLiteral("^(colou?r|rgb)$"),
                                         QRegularExpression::CaseInsensitiveOption)},
    };
    // Surrounding spaces are ignored. Otherwise the grey, colour and line-art patterns must match
    // the whole text, and flatbed only its start.
    const QString trimmed = text.trimmed();
    for (const auto &entry : kinds) {
        if (entry.pattern.match(trimmed).hasMatch())
            return entry.kind;
    }
    return Kind::None;
}

} // namespace

int OptionValueAliases::match(const QString &wanted, const QStringList &offered)
{
    // "Grey" against {"Color", "Gray"} fails both text checks; both texts are of the grey kind, so
    // 1 is returned.
    int found = offered.indexOf(wanted);
    if (found >= 0)
        return found;
    for (int i = 0; i < offered.size(); ++i) {
        if (offered.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    const Kind kind = kindOf(wanted);
    // Unrecognised text stops here instead of matching another unrecognised entry.
    if (kind == Kind::None)
        return -1;
    for (int i = 0; i < offered.size(); ++i) {
        if (kindOf(offered.at(i)) == kind)
            return i;
    }
    return -1;
}

bool OptionValueAliases::sameMeaning(const QString &a, const QString &b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    const Kind kind = kindOf(a);
    return kind != Kind::None && kind == kindOf(b);
}

} // namespace SaneCore
