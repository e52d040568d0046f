/*
 * Builds the About text once, in the constructor. A shared heading of placeholders is joined to
 * Russian or English link lines chosen by the UI language, then filled with the product constants
 * and the running system's name and version from QSysInfo. The static helpers map a product type
 * to that name and version, and text() returns what the label shows.
 */
#include "VorlixOCRAboutDialog.h"
#include "ui_VorlixOCRAboutDialog.h"

#include "GlobalSettings.h"

#include <QDebug>
#include <QSysInfo>

namespace {

const char kProductName[] = "VORLIX OCR";
const char kVersion[] = "1.0.11-7";
const char kReleaseDate[] = "20250424";
const char kMakerLine[] = "&copy; The VORLIX OCR developers";
const char kMakerSite[] = "https://vorlix.example.org";
const char kSupportSite[] = "https://vorlix.example.org/support";
const char kSupportMail[] = "support@vorlix.example.org";

} // namespace

VorlixOCRAboutDialog::VorlixOCRAboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VorlixOCRAboutDialog)
{
    ui->setupUi(this);
    qDebug() << "[VorlixOCRAboutDialog]" << "[ctor]";

    // The placeholders are %1 product name, %2 version, %3 release date, %4 maker line, %5 system
    // name and %6 system version. The link lines add no markers, because their own %1 is filled
    // before they are joined.
    const QString head = QStringLiteral("<center>%1 ") + tr(" для ")
                         + QStringLiteral("%5 %6</center>\n\n<center>%2 (%3)</center>\n\n"
                                          "<center>%4 </center>\n");
    const QString site = QString::fromLatin1(kMakerSite);
    const QString mail = QString::fromLatin1(kSupportMail);
    const QString mailLine = QStringLiteral("<p align=\"center\">Email <a href=\"mailto:%1\">%1</a></p>")
                                 .arg(mail);
    const QString ruText =
        head
        + QStringLiteral("<p align=\"center\">Разработано в <a href=\"%1\">\"VORLIX\"</a></p>").arg(site)
        + QStringLiteral("<p align=\"center\">Техническая поддержка <a href=\"%1\">%1</a></p>")
              .arg(QString::fromLatin1(kSupportSite))
        + mailLine;
    const QString enText =
        head
        + QStringLiteral("<p align=\"center\">Developed by <a href=\"%1\">\"VORLIX\"</a></p>").arg(site)
        + QStringLiteral("<p align=\"center\">Technical support <a href=\"mailto:%1\">%1</a></p>")
              .arg(mail)
        + mailLine;

    const ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    setWindowTitle(settings->textForUiLanguage(QStringLiteral("О программе"), QStringLiteral("About")));

    const QString type = QSysInfo::productType();
    // The six-argument arg fills the lowest markers in order; an unnamed system leaves %5 and %6
    // empty.
    const QString text = settings->textForUiLanguage(ruText, enText)
                             .arg(QString::fromLatin1(kProductName), QString::fromLatin1(kVersion),
                                  QString::fromLatin1(kReleaseDate), QString::fromUtf8(kMakerLine),
                                  systemName(type),
                                  systemVersion(type, QSysInfo::productVersion()));
    ui->label->setText(text);
}

VorlixOCRAboutDialog::~VorlixOCRAboutDialog() = default;

QString VorlixOCRAboutDialog::systemName(const QString &productType)
{
    if (productType == QLatin1String("redos"))
        return tr("RED OS");
    if (productType == QLatin1String("astra"))
        return tr("Astra Linux");
    if (productType == QLatin1String("altlinux"))
        return tr("ALT Workstation");
    return QString();
}

QString VorlixOCRAboutDialog::systemVersion(const QString &productType, const QString &productVersion)
{
    if (productType == QLatin1String("redos")) {
        // Drops the last part only when there are three or more: "7.3.2" gives "7.3", and "7.3"
        // stays as it is.
        QStringList parts = productVersion.split(QLatin1Char('.'));
        if (parts.size() > 2)
            parts.removeLast();
        return parts.join(QLatin1Char('.'));
    }
    if (productType == QLatin1String("astra"))
        return productVersion.section(QLatin1Char('_'), 0, 0);
    if (productType == QLatin1String("altlinux"))
        return productVersion;
    return QString();
}

QString VorlixOCRAboutDialog::text() const
{
    return ui->label->text();
}
