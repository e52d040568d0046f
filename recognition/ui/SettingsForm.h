/*
 * Declares the preferences window. Applied choices sit in m_uiLanguage and m_languages, and edited
 * ones in the two pending members. Two flags record whether they differ.
 */
#pragma once

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>

class QCheckBox;
class QListWidgetItem;

namespace Ui {
class SettingsForm;
}

// The Preferences window: UI language and recognition languages. Choices
// stay pending while the window is open and take effect only on Apply.
class SettingsForm : public QWidget
{
    Q_OBJECT

public:
    SettingsForm(const std::map<QString, QStringList> &languagesByCategory,
                 const QStringList &selectedLanguages, QWidget *parent = nullptr);
    ~SettingsForm() override;

    void setCurrentLanguage(const QString &lang);
    void retranslate();

    QStringList languages() const { return m_languages; }
    QStringList pendingLanguages() const { return m_pendingLanguages; }
    // The boxes belong to the tab pages and are replaced on every rebuild, so a caller must not
    // keep these pointers across Apply or setCurrentLanguage.
    const QList<QCheckBox *> &checkBoxes() const { return m_checkBoxes; }

    // The revision of the sources this program was built from.
    static QString buildIndex();

signals:
    // Emitted by Apply with the newly applied language code.
    void signal_languageChanged(QString qst);
    // Emitted by Apply with the newly applied engine names.
    void signal_additionalLangChanged(QStringList);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnApply_clicked();
    void on_commandLinkButton_clicked();
    void on_commandLinkButton_2_clicked();
    void slot_listPrefItemClicked(QListWidgetItem *item);
    void slot_langChanged(int num);
    void slot_recognitionLanguageToggled(bool check);
    void initUI();
    void slot_checkBox_stateChanged(int arg1);

private:
    void buildLanguageTabs();
    void updateApply();
    QStringList shownNamesOf(const QStringList &engineNames) const;
    void handOverLanguages();

    QScopedPointer<Ui::SettingsForm> ui;
    QString m_pendingLanguage;
    QList<QCheckBox *> m_checkBoxes;
    // Each flag is true while its pending value differs from the applied one; either flag enables
    // Apply.
    bool m_languageChanged = false;
    bool m_languagesChanged = false;
    QStringList m_languages;
    QStringList m_pendingLanguages;
    QString m_uiLanguage;
    std::map<QString, QStringList> m_languagesByCategory;
};
