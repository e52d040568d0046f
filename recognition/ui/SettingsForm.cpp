/*
 * Builds a preferences window for the interface language and the recognition languages. Edits are
 * held as pending values next to the applied ones, and two flags record whether they differ and so
 * gate the Apply button. Apply pushes each difference to the global settings and emits a signal,
 * then resets texts and rebuilds the language tabs. Cancel moves the widgets back to the applied
 * values and hides the window. The tabs are generated from the category map, one check box per
 * engine language, with the engine name kept in the box's whatsThis.
 */
#include "SettingsForm.h"
#include "ui_SettingsForm.h"

#include "BuildIndex.h"
#include "GlobalSettings.h"
#include "Log.h"
#include "TranslateMenu.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFont>
#include <QListWidgetItem>
#include <QScrollArea>
#include <QTabBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Style sheets shared by the four section headings, and by the list and tab widget backgrounds.
const char kHeadingStyle[] =
    "QLabel { background-color : steelblue;color : white; padding: 5px 0px 5px 15px; }";
const char kListStyle[] = "QListWidget{ background: #E0E0E0; } ";
// The link buttons show these addresses as their text, and the click handlers open whatever text
// the buttons hold.
const char kLatestVersionsUrl[] = "https://vorlix.example.org/downloads";
const char kSupportUrl[] = "https://vorlix.example.org/support";

// Maps a language code to its row in the language combo box: "ru" is row 0 and "en" is row 1. Any
// other code gives -1, which callers take as leaving the combo alone.
int comboIndexOf(const QString &language)
{
    if (language == QLatin1String("ru"))
        return 0;
    if (language == QLatin1String("en"))
        return 1;
    return -1;
}

// Matching is exact and case-sensitive, so only these precise spellings are dropped from the tabs.
bool hiddenLanguage(const QString &displayName)
{
    // "Cаамский" starts with a Latin C: the catalogue's name for Lappish,
    // which would otherwise stand next to the proper "Саамский".
    static const QStringList hidden = {QStringLiteral("Bangla"), QStringLiteral("Lappish"),
                                       QStringLiteral("Sami"), QStringLiteral("Cаамский")};
    return hidden.contains(displayName);
}

} // namespace

// Pending and applied recognition languages both start as the caller's selection, and the UI
// language as "ru". No change flag is set, so Apply stays disabled until the user changes
// something. The category map is copied because the tabs are rebuilt from it later.
SettingsForm::SettingsForm(const std::map<QString, QStringList> &languagesByCategory,
                           const QStringList &selectedLanguages, QWidget *parent)
    : QWidget(parent, Qt::Dialog)
    , ui(new Ui::SettingsForm)
    , m_pendingLanguage(QStringLiteral("ru"))
    , m_languages(selectedLanguages)
    , m_pendingLanguages(selectedLanguages)
    , m_uiLanguage(QStringLiteral("ru"))
    , m_languagesByCategory(languagesByCategory)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_QuitOnClose, true);
    ui->commandLinkButton_2->setText(QString::fromLatin1(kLatestVersionsUrl));
    ui->commandLinkButton->setText(QString::fromLatin1(kSupportUrl));
    ui->label_11->setText(buildIndex());
    initUI();
    buildLanguageTabs();
    connect(ui->listItems, &QListWidget::itemClicked, this, &SettingsForm::slot_listPrefItemClicked);
    // The combo box is connected after setupUi and initUI, so index changes made during setup do
    // not reach slot_langChanged.
    connect(ui->comboBoxLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingsForm::slot_langChanged);
}

SettingsForm::~SettingsForm() = default;

QString SettingsForm::buildIndex()
{
    return QString::fromLatin1(VORLIX_BUILD_INDEX);
}

// Styles the headings and list, and hides the tab bar so that the left-hand list alone switches
// pages. It also disables the update page's controls and shows the unavailability warning in the
// current UI language.
void SettingsForm::initUI()
{
    QFont headingFont(QStringLiteral("Verdana"), 10);
    headingFont.setBold(true);
    for (QLabel *heading : {ui->labelGeneral, ui->labelUpdate, ui->labelInfo, ui->labelLang}) {
        heading->setStyleSheet(QString::fromLatin1(kHeadingStyle));
        heading->setFont(headingFont);
    }
    ui->tabSettings->setAutoFillBackground(true);
    ui->tabSettings->setStyleSheet(QString::fromLatin1(kListStyle));
    ui->tabSettings->tabBar()->hide();
    ui->listItems->setFont(QFont(QStringLiteral("Verdana"), 10));
    ui->listItems->setStyleSheet(QString::fromLatin1(kListStyle));
    for (int i = 0; i < ui->listItems->count(); ++i) {
        QListWidgetItem *item = ui->listItems->item(i);
        // An item without a size hint of its own reports width -1, and a
        // hint with a negative side is ignored; take the text's width then.
        int width = item->sizeHint().width();
        if (width < 0)
            width = ui->listItems->fontMetrics().horizontalAdvance(item->text()) + 10;
        // Every item gets a fixed 40-pixel height; for example, a 90-pixel-wide text with no hint
        // gets a 100 x 40 hint.
        item->setSizeHint(QSize(width, 40));
    }
    // Apply starts disabled; only updateApply enables it, once a pending choice differs from the
    // applied one.
    ui->btnApply->setEnabled(false);
    ui->up_checkBox->setChecked(false);
    ui->up_checkBox->setEnabled(false);
    ui->up_comboBox->setEnabled(false);
    for (QWidget *control : {static_cast<QWidget *>(ui->up_radioButton),
                             static_cast<QWidget *>(ui->up_radioButton_2),
                             static_cast<QWidget *>(ui->up_radioButton_3)})
        control->setEnabled(false);
    ui->up_label_5->clear();
    ui->labelWarning->setText(ocr::GlobalSettings::instance()->textForUiLanguage(
        QStringLiteral("Данный функционал пока не доступен."),
        QStringLiteral("This functionality is not yet available.")));
    // Page 0 matches the first list item, since slot_listPrefItemClicked maps list rows to page
    // indices one to one.
    ui->tabSettings->setCurrentIndex(0);
}

// Rebuilds every recognition-language tab from m_languagesByCategory, so it can run again after
// Apply or a language switch.
void SettingsForm::buildLanguageTabs()
{
    // Deleting a page deletes its check boxes too, so m_checkBoxes must be emptied before new
    // boxes are added, or it would keep pointers to deleted widgets.
    while (ui->tabAdditional->count() > 0) {
        QWidget *page = ui->tabAdditional->widget(0);
        ui->tabAdditional->removeTab(0);
        delete page;
    }
    m_checkBoxes.clear();

    static const QStringList knownTitles = {
        QStringLiteral("Additional languages"), QStringLiteral("Constructed languages"),
        QStringLiteral("Core languages"), QStringLiteral("Formal languages")};

    TranslateMenu menu;
    // std::map iterates in key order, so the tabs appear sorted by their untranslated category
    // titles.
    for (const auto &category : m_languagesByCategory) {
        const QString &title = category.first;
        // Any category whose title contains "Data types" gets no tab, and its languages get no
        // check boxes.
        if (title.contains(QLatin1String("Data types")))
            continue;
        // Only the four known titles are looked up in the menu's category map. A known title
        // missing from that map, and any other title, is shown unchanged.
        const QString tabTitle = knownTitles.contains(title)
                                     ? menu.categories().value(title, title)
                                     : title;

        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto *content = new QWidget;
        auto *box = new QVBoxLayout(content);
        box->setContentsMargins(20, 0, 0, 0);
        box->setSpacing(0);

        std::vector<std::pair<QString, QString>> pairs; // display name, engine name
        for (const QString &engineName : category.second)
            pairs.emplace_back(menu.displayName(engineName), engineName);
        // QString's < compares UTF-16 code units, not locale order, so Latin names sort before
        // Cyrillic ones. stable_sort keeps the category-list order of entries that share a display
        // name.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });

        for (const auto &pair : pairs) {
            if (hiddenLanguage(pair.first))
                continue;
            // The engine name rides in whatsThis; shownNamesOf, the toggle slot and Cancel all
            // read it back from there.
            auto *checkBox = new QCheckBox(pair.first, content);
            checkBox->setCheckable(true);
            checkBox->setWhatsThis(pair.second);
            // The checked state comes from the applied list m_languages. It is set before connect,
            // so building a tab fires no toggle slot.
            checkBox->setChecked(m_languages.contains(pair.second, Qt::CaseSensitive));
            connect(checkBox, &QCheckBox::toggled, this,
                    &SettingsForm::slot_recognitionLanguageToggled);
            box->addWidget(checkBox);
            m_checkBoxes.append(checkBox);
        }
        // The stretch keeps the check boxes packed at the top when they do not fill the page.
        box->addStretch();
        scroll->setWidget(content);
        ui->tabAdditional->addTab(scroll, tabTitle);
    }
}

void SettingsForm::setCurrentLanguage(const QString &lang)
{
    // Without a language code the form keeps its own, but the chosen
    // languages' names still go to the global settings: the status bar
    // names them from there.
    if (lang.isEmpty()) {
        handOverLanguages();
        return;
    }
    m_pendingLanguage = lang;
    m_uiLanguage = lang;
    // m_uiLanguage is already equal to lang when the combo moves, so the slot_langChanged call
    // this triggers finds no difference and clears m_languageChanged.
    const int index = comboIndexOf(lang);
    if (index >= 0)
        ui->comboBoxLang->setCurrentIndex(index);
    buildLanguageTabs();
    handOverLanguages();
}

// Names come out in check-box order (tabs in category order, then sorted display names), not in
// the order of engineNames. An engine name without a box, such as a hidden language, adds nothing;
// one listed in two categories adds its name twice.
QStringList SettingsForm::shownNamesOf(const QStringList &engineNames) const
{
    QStringList names;
    for (const QCheckBox *checkBox : m_checkBoxes) {
        if (engineNames.contains(checkBox->whatsThis()))
            names << checkBox->text();
    }
    return names;
}

// Publishes the pending list, not the applied one, together with the display names of its check
// boxes.
void SettingsForm::handOverLanguages()
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    const QStringList names = shownNamesOf(m_pendingLanguages);
    settings->trace(QStringLiteral("[SettingsForm]"), names.join(QLatin1Char('|')));
    settings->setRecognitionLanguages(m_pendingLanguages);
    settings->setRecognitionLanguageNames(names);
}

// retranslateUi resets every Designer text, so the texts set in code must be set again after it:
// the link captions, the build index, the cleared label and the warning.
void SettingsForm::retranslate()
{
    ui->retranslateUi(this);
    ui->commandLinkButton_2->setText(QString::fromLatin1(kLatestVersionsUrl));
    ui->commandLinkButton->setText(QString::fromLatin1(kSupportUrl));
    ui->label_11->setText(buildIndex());
    ui->up_label_5->clear();
    // Any other code leaves the warning with whatever text retranslateUi gave it.
    if (m_uiLanguage == QLatin1String("ru"))
        ui->labelWarning->setText(QStringLiteral("Данный функционал пока не доступен."));
    else if (m_uiLanguage == QLatin1String("en"))
        ui->labelWarning->setText(QStringLiteral("This functionality is not yet available."));
}

void SettingsForm::updateApply()
{
    ui->btnApply->setEnabled(m_languageChanged || m_languagesChanged);
}

void SettingsForm::slot_recognitionLanguageToggled(bool check)
{
    // The cast fails, and the slot does nothing, when it is not invoked through a check box's
    // signal.
    const auto *checkBox = qobject_cast<QCheckBox *>(sender());
    if (!checkBox)
        return;
    const QString name = checkBox->whatsThis();
    if (check) {
        // Appending only when absent keeps the pending list free of duplicates; removeOne drops
        // one occurrence.
        if (!m_pendingLanguages.contains(name))
            m_pendingLanguages.append(name);
    } else {
        m_pendingLanguages.removeOne(name);
    }
    // The comparison is order-sensitive. For example, unchecking and rechecking "a" from an
    // applied [a, b] leaves [b, a], which still counts as changed.
    m_languagesChanged = m_pendingLanguages != m_languages;
    VLOG(debug) << "[SettingsForm]" << "void SettingsForm::slot_recognitionLanguageToggled(bool)"
                << m_pendingLanguages.join(QLatin1Char(',')).toStdString();
    VLOG(debug) << "[SettingsForm]" << "void SettingsForm::slot_recognitionLanguageToggled(bool)"
                << m_languages.join(QLatin1Char(',')).toStdString();
    updateApply();
}

void SettingsForm::slot_langChanged(int num)
{
    // This is the inverse of comboIndexOf. Any index other than 0 or 1, such as -1 when the combo
    // is cleared, leaves the flag as it was.
    const QString language = num == 0 ? QStringLiteral("ru")
                             : num == 1 ? QStringLiteral("en")
                                        : QString();
    if (!language.isEmpty()) {
        // Picking the applied language again clears the flag, so the Apply button can turn off
        // again.
        if (language != m_uiLanguage) {
            m_pendingLanguage = language;
            m_languageChanged = true;
        } else {
            m_languageChanged = false;
        }
    }
    updateApply();
}

void SettingsForm::on_btnApply_clicked()
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    // Each part runs only when its flag is set. Afterwards, pending equals applied and both flags
    // are false, so updateApply disables the button.
    if (m_languageChanged) {
        settings->setUiLanguage(m_pendingLanguage);
        emit signal_languageChanged(m_pendingLanguage);
        m_uiLanguage = m_pendingLanguage;
        m_languageChanged = false;
    }
    if (m_languagesChanged) {
        const QStringList names = shownNamesOf(m_pendingLanguages);
        VLOG(debug) << "[SettingsForm]" << names.join(QLatin1Char(',')).toStdString();
        settings->setRecognitionLanguages(m_pendingLanguages);
        settings->setRecognitionLanguageNames(names);
        emit signal_additionalLangChanged(m_pendingLanguages);
        m_languages = m_pendingLanguages;
        m_languagesChanged = false;
    }
    updateApply();
    // retranslate reads m_uiLanguage, which is updated above, and the tabs are then rebuilt from
    // the newly applied list.
    retranslate();
    buildLanguageTabs();
}

void SettingsForm::on_btnCancel_clicked()
{
    // Each box whose state actually changes fires slot_recognitionLanguageToggled, which edits
    // m_pendingLanguages and recomputes m_languagesChanged.
    for (QCheckBox *checkBox : qAsConst(m_checkBoxes))
        checkBox->setChecked(m_languages.contains(checkBox->whatsThis()));
    // Moving the combo back fires slot_langChanged, which finds the applied language and clears
    // m_languageChanged.
    const int index = comboIndexOf(m_uiLanguage);
    if (index >= 0)
        ui->comboBoxLang->setCurrentIndex(index);
    hide();
}

void SettingsForm::on_btnOk_clicked()
{
    // OK only hides the window: pending choices are neither applied nor reverted and stay pending.
    hide();
}

void SettingsForm::on_commandLinkButton_clicked()
{
    // Opens whatever address the button currently shows, which the constructor and retranslate set
    // from kSupportUrl.
    QDesktopServices::openUrl(QUrl(ui->commandLinkButton->text()));
}

void SettingsForm::on_commandLinkButton_2_clicked()
{
    QDesktopServices::openUrl(QUrl(ui->commandLinkButton_2->text()));
}

void SettingsForm::slot_listPrefItemClicked(QListWidgetItem *item)
{
    const int row = ui->listItems->row(item);
    // Rows beyond the page count are ignored, so an extra list item switches no page.
    if (row >= 0 && row < ui->tabSettings->count())
        ui->tabSettings->setCurrentIndex(row);
}

void SettingsForm::slot_checkBox_stateChanged(int arg1)
{
    // The update page has no function yet; its check box stays disabled.
    Q_UNUSED(arg1);
}
