/*
 * Maps the engine's language names to recognition data codes and checks which data files exist in
 * one folder. known is a fixed table built once; installed filters it by the presence of each
 * code's .traineddata file, and resolve turns a comma-separated name list into a '+'-joined code
 * string, failing on unknown or uninstalled names.
 */
#include "engine/LanguageCatalog.h"

#include "engine/ErrorInfo.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::engine {

const std::vector<Language>& LanguageCatalog::known()
{
    using namespace category;
    // Several names share one data code, such as German and GermanNewSpelling both using deu, or
    // the three Norwegian entries using nor; callers that build code lists must drop repeats, as
    // resolve does.
    static const std::vector<Language> table = {
        {"Russian", Core, "rus"}, {"English", Core, "eng"}, {"German", Core, "deu"},
        {"GermanNewSpelling", Core, "deu"}, {"French", Core, "fra"}, {"Spanish", Core, "spa"},
        {"Italian", Core, "ita"}, {"Ukrainian", Core, "ukr"}, {"Belarusian", Core, "bel"},
        {"Bulgarian", Core, "bul"}, {"Polish", Core, "pol"}, {"Czech", Core, "ces"},
        {"Slovak", Core, "slk"}, {"Slovenian", Core, "slv"}, {"Croatian", Core, "hrv"},
        {"SerbianLatin", Core, "srp_latn"}, {"Hungarian", Core, "hun"}, {"Romanian", Core, "ron"},
        {"Dutch", Core, "nld"}, {"Danish", Core, "dan"}, {"Swedish", Core, "swe"},
        {"Norwegian", Core, "nor"}, {"NorwegianBokmal", Core, "nor"},
        {"NorwegianNynorsk", Core, "nor"}, {"Finnish", Core, "fin"}, {"Estonian", Core, "est"},
        {"Latvian", Core, "lav"}, {"Lithuanian", Core, "lit"}, {"Icelandic", Core, "isl"},
        {"Irish", Core, "gle"}, {"Greek", Core, "ell"}, {"Turkish", Core, "tur"},
        {"Kazakh", Core, "kaz"}, {"UzbekLatin", Core, "uzb"}, {"UzbekCyrillic", Core, "uzb_cyrl"},
        {"AzeriLatin", Core, "aze"}, {"Armenian", Core, "hye"}, {"Georgian", Core, "kat"},
        {"Mongol", Core, "mon"}, {"PortugueseStandard", Core, "por"},
        {"PortugueseBrazilian", Core, "por"}, {"Latin", Core, "lat"}, {"Afrikaans", Core, "afr"},
        {"Albanian", Core, "sqi"}, {"Indonesian", Core, "ind"}, {"Vietnamese", Core, "vie"},
        {"Thai", Core, "tha"}, {"Hebrew", Core, "heb"}, {"Yiddish", Core, "yid"},
        {"Arabic", Core, "ara"}, {"Farsi", Core, "fas"}, {"Burmese", Core, "mya"},
        {"Chinese Simplified", Core, "chi_sim"}, {"Chinese Traditional", Core, "chi_tra"},
        {"Japanese", Core, "jpn"}, {"Korean", Core, "kor"}, {"OldEnglish", Core, "enm"},
        {"OldFrench", Core, "frm"}, {"OldItalian", Core, "ita_old"},
        {"OldSpanish", Core, "spa_old"},
        {"Basque", Additional, "eus"}, {"Catalan", Additional, "cat"},
        {"Galician", Additional, "glg"}, {"Macedonian", Additional, "mkd"},
        {"SerbianCyrillic", Additional, "srp"}, {"Maltese", Additional, "mlt"},
        {"Malay", Additional, "msa"}, {"Welsh", Additional, "cym"}, {"Tatar", Additional, "tat"},
        {"Tajik", Additional, "tgk"}, {"Kirgiz", Additional, "kir"}, {"Breton", Additional, "bre"},
        {"Corsican", Additional, "cos"}, {"Faroese", Additional, "fao"},
        {"Frisian", Additional, "fry"}, {"Occitan", Additional, "oci"},
        {"Quechua", Additional, "que"}, {"Swahili", Additional, "swa"},
        {"Tagalog", Additional, "tgl"}, {"AzeriCyrillic", Additional, "aze_cyrl"},
        {"GaelicScottish", Additional, "gla"}, {"Sunda", Additional, "sun"},
        {"Maori", Additional, "mri"}, {"Tongan", Additional, "ton"},
        {"Esperanto", Constructed, "epo"},
    };
    return table;
}

LanguageCatalog::LanguageCatalog(const QString& dataPath) : m_dataPath(dataPath) {}

bool LanguageCatalog::isInstalled(const QString& dataCode) const
{
    // Installed means <dataPath>/<code>.traineddata exists and is a regular file; a folder of that
    // name does not count.
    return QFileInfo(QDir(m_dataPath).filePath(dataCode + QStringLiteral(".traineddata"))).isFile();
}

std::vector<Language> LanguageCatalog::installed() const
{
    std::vector<Language> out;
    // Keeps table order and every name whose file exists, so a shared code yields several entries.
    for (const Language& l : known())
        if (isInstalled(l.dataCode))
            out.push_back(l);
    return out;
}

Result LanguageCatalog::resolve(const QString& names, QString& dataCodes) const
{
    QStringList codes;
    const QStringList parts = names.split(QLatin1Char(','));
    // Names are trimmed of outer spaces only and matched exactly and case-sensitively, so "Chinese
    // Simplified" keeps its inner space; empty parts from stray commas are skipped.
    for (const QString& raw : parts) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        const Language* found = nullptr;
        for (const Language& l : known())
            if (l.name == name) {
                found = &l;
                break;
            }
        // The first unknown or uninstalled name stops the loop, and dataCodes is left unchanged.
        if (!found)
            return ErrorInfo::fail(result::UnknownLanguage,
                                   QStringLiteral("Unknown recognition language \"%1\"").arg(name));
        if (!isInstalled(found->dataCode))
            return ErrorInfo::fail(result::UnknownLanguage,
                                   QStringLiteral("Recognition language \"%1\" is not installed (no %2.traineddata in %3)")
                                       .arg(name, found->dataCode, m_dataPath));
        // Repeats are dropped keeping first-seen order; e.g. "English, German,GermanNewSpelling"
        // collects eng, deu and joins them as "eng+deu".
        if (!codes.contains(found->dataCode))
            codes << found->dataCode;
    }
    // A string that is empty or holds only commas and spaces names nothing and fails with
    // InvalidArgument.
    if (codes.isEmpty())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("No recognition language given (\"%1\")").arg(names));
    dataCodes = codes.join(QLatin1Char('+'));
    return result::Ok;
}

} // namespace vorlix::engine
