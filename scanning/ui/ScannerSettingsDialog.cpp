/*
 * Shows scan options from a map of option name to value text and returns the edited map. The
 * constructor fills each combo box with fixed choices: the item data is the value compared with
 * the device's text, and only the visible label is translated. setValues enables and fills only
 * the controls whose option is in the given map. values() reads back only the enabled controls, on
 * top of four fixed entries for the program's own options, so a device option is reported only
 * after setValues has received it. The scan and cancel buttons close the dialog with accept or
 * reject.
 */
#include "ScannerSettingsDialog.h"

#include "OptionNames.h"
#include "OptionValueAliases.h"
#include "ScanningUiResources.h"
#include "ui_ScannerSettingsDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSize>
#include <QSpinBox>

namespace {

// Keys of the settings map. setValues and values() use the same constants, so each option read in
// is written back under the same name.
const QString Resolution = QStringLiteral("resolution");
const QString Compression = QStringLiteral("compression");
const QString Mode = QStringLiteral("mode");
const QString Source = QStringLiteral("source");
const QString Brightness = QStringLiteral("brightness");
const QString Contrast = QStringLiteral("contrast");
// Corners of the scan area, tied to the tl/br x and y double spin boxes in both setValues and
// values().
const QString TopLeftX = QStringLiteral("tl-x");
const QString TopLeftY = QStringLiteral("tl-y");
const QString BottomRightX = QStringLiteral("br-x");
const QString BottomRightY = QStringLiteral("br-y");

void selectData(QComboBox *box, const QString &value)
{
    // A device's own word for one of our choices ("Automatic Document
    // Feeder" for "ADF") selects that choice; no current entry at all when
    // the stored value is none of ours.
    int index = box->findData(value);
    // The loop runs only while no exact data match exists, and the first item that sameMeaning
    // accepts wins. If none does, index stays -1, which clears the selection, and values() then
    // reports an empty text for that option.
    for (int i = 0; index < 0 && i < box->count(); ++i) {
        if (SaneCore::OptionValueAliases::sameMeaning(box->itemData(i).toString(), value))
            index = i;
    }
    box->setCurrentIndex(index);
}

// General number form, at most six significant digits: 215.9, 296.926, 0.
QString millimetres(const QDoubleSpinBox *box)
{
    // The spin box's displayed decimals play no part here. For example, 215.90 gives "215.9", and
    // 1234567 would give "1.23457e+06".
    return QString::number(box->value(), 'g', 6);
}

} // namespace

ScannerSettingsDialog::ScannerSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui((initScanningUiResources(), new Ui::ScannerSettingsDialog))
{
    m_ui->setupUi(this);

    // selectData matches on item data, never on the translated label, so changing a label's
    // wording does not affect which device value is chosen.
    m_ui->ScanSourceCB->addItem(tr("Flatbed"), QStringLiteral("Flatbed"));
    m_ui->ScanSourceCB->addItem(tr("ADF"), QStringLiteral("ADF"));

    m_ui->ColorModeCB->addItem(tr("black and white"), QStringLiteral("Lineart"));
    m_ui->ColorModeCB->addItem(tr("grey"), QStringLiteral("Gray"));
    m_ui->ColorModeCB->addItem(tr("color"), QStringLiteral("Color"));

    // Fixed list of resolutions: a device value outside it, with no alias match, leaves the box
    // with no selection.
    m_ui->PermissionCB->addItem(tr("75 DPI"), QStringLiteral("75"));
    m_ui->PermissionCB->addItem(tr("100 DPI"), QStringLiteral("100"));
    m_ui->PermissionCB->addItem(tr("150 DPI"), QStringLiteral("150"));
    m_ui->PermissionCB->addItem(tr("200 DPI"), QStringLiteral("200"));
    m_ui->PermissionCB->addItem(tr("300 DPI"), QStringLiteral("300"));
    m_ui->PermissionCB->addItem(tr("600 DPI"), QStringLiteral("600"));
    m_ui->PermissionCB->addItem(tr("1200 DPI"), QStringLiteral("1200"));

    m_ui->CompressionCB->addItem(tr("None"), QStringLiteral("None"));
    m_ui->CompressionCB->addItem(tr("JPEG"), QStringLiteral("JPEG"));

    // Only the scan button accepts the dialog, and the caller reads values() after that.
    connect(m_ui->scanTB, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelTB, &QToolButton::clicked, this, &QDialog::reject);
}

ScannerSettingsDialog::~ScannerSettingsDialog()
{
    // m_ui is a raw pointer allocated in the constructor's initializer and owned by this object.
    delete m_ui;
}

void ScannerSettingsDialog::setValues(const QMap<QString, QString> &settings)
{
    const QList<QPair<QString, QDoubleSpinBox *>> geometry = {
        {BottomRightX, m_ui->brXSB}, {BottomRightY, m_ui->brYSB},
        {TopLeftX, m_ui->tlXSB}, {TopLeftY, m_ui->tlYSB}};
    // A control is enabled only when its key is present, and a missing key leaves the control as
    // it was. setValues never disables anything, so a later call with fewer keys keeps the earlier
    // controls enabled.
    for (const auto &entry : geometry) {
        if (!settings.contains(entry.first))
            continue;
        entry.second->setEnabled(true);
        // Text that is not a number gives 0, and setValue clamps the result to the spin box's
        // range.
        entry.second->setValue(settings.value(entry.first).toDouble());
    }

    const QList<QPair<QString, QSpinBox *>> levels = {{Brightness, m_ui->BrightnesSB},
                                                       {Contrast, m_ui->ContrastSB}};
    for (const auto &entry : levels) {
        if (!settings.contains(entry.first))
            continue;
        entry.second->setEnabled(true);
        // toInt gives 0 for text that is not an integer, fractional text such as "12.5" included.
        entry.second->setValue(settings.value(entry.first).toInt());
    }

    const QList<QPair<QString, QComboBox *>> choices = {
        {Resolution, m_ui->PermissionCB}, {Compression, m_ui->CompressionCB},
        {Mode, m_ui->ColorModeCB}, {Source, m_ui->ScanSourceCB}};
    for (const auto &entry : choices) {
        if (!settings.contains(entry.first))
            continue;
        entry.second->setEnabled(true);
        selectData(entry.second, settings.value(entry.first));
    }
}

// Builds a fresh map on each call. Whether a device option appears depends only on whether its
// control is enabled, and setValues turns that on for each key it receives.
QMap<QString, QString> ScannerSettingsDialog::values() const
{
    // The dialog has no controls for our own options; a scan set up here
    // is always a single custom-size page without inversion.
    QMap<QString, QString> result = {
        {SaneCore::BatchModeOptionName, QStringLiteral("false")},
        {SaneCore::BatchTimeDelayOptionName, QStringLiteral("10")},
        {SaneCore::InvertColorsOptionName, QStringLiteral("false")},
        {SaneCore::PageSizeOptionName, QPageSize::key(QPageSize::Custom)},
    };

    const QList<QPair<QString, const QDoubleSpinBox *>> geometry = {
        {BottomRightX, m_ui->brXSB}, {BottomRightY, m_ui->brYSB},
        {TopLeftX, m_ui->tlXSB}, {TopLeftY, m_ui->tlYSB}};
    for (const auto &entry : geometry) {
        // Geometry is written as general-format text, so a value read in as "215.90" comes back as
        // "215.9".
        if (entry.second->isEnabled())
            result.insert(entry.first, millimetres(entry.second));
    }

    const QList<QPair<QString, const QSpinBox *>> levels = {{Brightness, m_ui->BrightnesSB},
                                                             {Contrast, m_ui->ContrastSB}};
    for (const auto &entry : levels) {
        if (entry.second->isEnabled())
            result.insert(entry.first, QString::number(entry.second->value()));
    }

    const QList<QPair<QString, const QComboBox *>> choices = {
        {Resolution, m_ui->PermissionCB}, {Compression, m_ui->CompressionCB},
        {Mode, m_ui->ColorModeCB}, {Source, m_ui->ScanSourceCB}};
    for (const auto &entry : choices) {
        // A box with no current item contributes an empty string here.
        if (entry.second->isEnabled())
            result.insert(entry.first, entry.second->currentData().toString());
    }
    return result;
}
