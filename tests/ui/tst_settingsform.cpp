// The Preferences window over a fixed catalogue of engine languages.
#include "GlobalSettings.h"
#include "SettingsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QCommandLinkButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <memory>

class TestSettingsForm : public QObject
{
    Q_OBJECT

private:
    // Each call builds a fresh map, so every form gets its own copy. std::map orders its keys, so
    // the empty title comes first, then "Additional languages", "Core languages", "Data types" and
    // "Formal languages"; languageTabs expects that order for the tabs, without the data types.
    static std::map<QString, QStringList> catalogue()
    {
        return {
            {QStringLiteral("Core languages"),
             {QStringLiteral("Russian"), QStringLiteral("English"), QStringLiteral("AzeriLatin"),
              QStringLiteral("Bangla")}},
            {QStringLiteral("Additional languages"),
             {QStringLiteral("Sami"), QStringLiteral("Lappish"), QStringLiteral("Abkhaz")}},
            {QStringLiteral("Data types"), {QStringLiteral("Russian_Address")}},
            {QStringLiteral("Formal languages"), {QStringLiteral("C++"), QStringLiteral("Digits")}},
            {QString(), {QStringLiteral("Klingon")}},
        };
    }

    // Finds a box by its whatsThis, which holds the engine name, while text() holds the display
    // name ("AzeriLatin" against "Azeri (Latin)"). Returns nullptr for a language with no box,
    // such as Sami. Callers dereference the result, so they only ask for shown languages.
    QCheckBox *box(const QString &engineName) const
    {
        for (QCheckBox *checkBox : m_form->checkBoxes()) {
            if (checkBox->whatsThis() == engineName)
                return checkBox;
        }
        return nullptr;
    }
    // Looks up by object name; a wrong name gives nullptr, which the tests then dereference.
    QPushButton *button(const char *name) const
    {
        return m_form->findChild<QPushButton *>(QLatin1String(name));
    }
    QComboBox *languageCombo() const
    {
        return m_form->findChild<QComboBox *>(QStringLiteral("comboBoxLang"));
    }

    // Rebuilt by init and dropped by cleanup, so each test slot starts with Russian and English
    // applied and nothing pending.
    std::unique_ptr<SettingsForm> m_form;

private slots:
    // The interface language is stored before the form is built. The form's applied recognition
    // languages start as Russian then English, and the order matters to the pending-change checks
    // below.
    void init()
    {
        ocr::GlobalSettings::instance()->setUiLanguage(QStringLiteral("en"));
        m_form = std::make_unique<SettingsForm>(
            catalogue(), QStringList{QStringLiteral("Russian"), QStringLiteral("English")});
        m_form->setCurrentLanguage(QStringLiteral("en"));
    }

    void cleanup() { m_form.reset(); }

    void windowSetUp()
    {
        QCOMPARE(m_form->objectName(), QStringLiteral("SettingsForm"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(m_form->windowFlags() & Qt::Dialog);
        QCOMPARE(m_form->windowModality(), Qt::WindowModal);
        QVERIFY(!button("btnApply")->isEnabled());
        auto *pages = m_form->findChild<QTabWidget *>(QStringLiteral("tabSettings"));
        QCOMPARE(pages->count(), 4);
        QCOMPARE(pages->currentIndex(), 0);
        // Index 1 is the "en" chosen in init; uiLanguageChoice shows that index 0 applies "ru".
        QCOMPARE(languageCombo()->currentIndex(), 1);
        auto *list = m_form->findChild<QListWidget *>(QStringLiteral("listItems"));
        // Every row of the page list is expected to be 40 pixels tall.
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->visualItemRect(list->item(i)).height(), 40);

        // The update page has no function yet.
        auto *check = m_form->findChild<QCheckBox *>(QStringLiteral("up_checkBox"));
        QVERIFY(!check->isEnabled() && !check->isChecked());
        QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("labelWarning"))->text(),
                 QStringLiteral("This functionality is not yet available."));

        // Info: our own links and the 40-digit source revision.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$"))
                    .match(m_form->findChild<QLabel *>(QStringLiteral("label_11"))->text())
                    .hasMatch());
        QVERIFY(m_form->findChild<QCommandLinkButton *>(QStringLiteral("commandLinkButton"))
                    ->text()
                    .startsWith(QStringLiteral("https://")));
    }

    void languageTabs()
    {
        auto *tabs = m_form->findChild<QTabWidget *>(QStringLiteral("tabAdditional"));
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        // Map order, no data types; an unknown title shows as it is.
        QCOMPARE(titles, (QStringList{QString(), QStringLiteral("Additional languages"),
                                      QStringLiteral("Core languages"),
                                      QStringLiteral("Formal languages")}));

        // Expected order: tab order from the map, then display names within each tab. That puts
        // "Azeri (Latin)" before "English" in the core tab, even though its engine name differs.
        QStringList shown;
        for (QCheckBox *checkBox : m_form->checkBoxes())
            shown << checkBox->whatsThis();
        // Sorted by display name within a tab; Sami, Lappish and Bangla never
        // get a box.
        QCOMPARE(shown, (QStringList{QStringLiteral("Klingon"), QStringLiteral("Abkhaz"),
                                     QStringLiteral("AzeriLatin"), QStringLiteral("English"),
                                     QStringLiteral("Russian"), QStringLiteral("C++"),
                                     QStringLiteral("Digits")}));
        QCOMPARE(box(QStringLiteral("AzeriLatin"))->text(), QStringLiteral("Azeri (Latin)"));
        QCOMPARE(box(QStringLiteral("C++"))->text(), QStringLiteral("C/C++"));
        QVERIFY(box(QStringLiteral("Russian"))->isChecked());
        QVERIFY(box(QStringLiteral("English"))->isChecked());
        QVERIFY(!box(QStringLiteral("Abkhaz"))->isChecked());

        // The display names of the chosen languages reach the global settings.
        QCOMPARE(ocr::GlobalSettings::instance()->recognitionLanguageNames(),
                 (QStringList{QStringLiteral("English"), QStringLiteral("Russian")}));
    }

    void emptyLanguageStillNamesTheLanguages()
    {
        // The names are emptied first, so a value left by the form built in init cannot satisfy
        // the check.
        ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
        settings->setRecognitionLanguageNames({});
        SettingsForm form(catalogue(), {QStringLiteral("AzeriLatin")});
        // With an empty interface language, the display name of AzeriLatin still reaches the
        // settings, and the engine name is kept beside it.
        form.setCurrentLanguage(QString());
        QCOMPARE(settings->recognitionLanguageNames(), QStringList{QStringLiteral("Azeri (Latin)")});
        QCOMPARE(settings->recognitionLanguages(), QStringList{QStringLiteral("AzeriLatin")});
    }

    void applyFollowsPendingChanges()
    {
        QPushButton *apply = button("btnApply");
        box(QStringLiteral("Abkhaz"))->setChecked(true);
        // Apply is enabled only while the pending choice differs from the applied one; undoing the
        // tick disables it again.
        QVERIFY(apply->isEnabled());
        box(QStringLiteral("Abkhaz"))->setChecked(false);
        QVERIFY(!apply->isEnabled());

        // Unticking and ticking again puts the language at the end: a
        // different order counts as a change.
        box(QStringLiteral("Russian"))->setChecked(false);
        box(QStringLiteral("Russian"))->setChecked(true);
        // The pending list is now English, Russian, against the applied Russian, English. The same
        // set in another order still enables Apply.
        QCOMPARE(m_form->pendingLanguages(),
                 (QStringList{QStringLiteral("English"), QStringLiteral("Russian")}));
        QVERIFY(apply->isEnabled());
    }

    void uiLanguageChoice()
    {
        QPushButton *apply = button("btnApply");
        // Index 1 is already the applied "en", so choosing it changes nothing.
        languageCombo()->setCurrentIndex(1);
        QVERIFY(!apply->isEnabled());
        languageCombo()->setCurrentIndex(0);
        QVERIFY(apply->isEnabled());

        // The spy and the lambda are attached before the click, so they see the one emission it
        // causes.
        QSignalSpy spy(m_form.get(), &SettingsForm::signal_languageChanged);
        QString storedWhenEmitted;
        // The lambda reads the stored language during the emission. This shows the form writes
        // "ru" to the global settings before it emits, not after.
        connect(m_form.get(), &SettingsForm::signal_languageChanged, this, [&storedWhenEmitted] {
            storedWhenEmitted = ocr::GlobalSettings::instance()->uiLanguage();
        });
        apply->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("ru"));
        QCOMPARE(storedWhenEmitted, QStringLiteral("ru"));
        // Nothing is pending any more.
        QVERIFY(!apply->isEnabled());
        // After Apply, index 0 is the applied language, so choosing it again leaves nothing
        // pending.
        languageCombo()->setCurrentIndex(0);
        QVERIFY(!apply->isEnabled());
    }

    void applyLanguages()
    {
        QSignalSpy languages(m_form.get(), &SettingsForm::signal_additionalLangChanged);
        QSignalSpy uiLanguage(m_form.get(), &SettingsForm::signal_languageChanged);
        box(QStringLiteral("English"))->setChecked(false);
        box(QStringLiteral("AzeriLatin"))->setChecked(true);
        button("btnApply")->click();

        // English is removed and AzeriLatin is appended after the kept Russian; the signal carries
        // engine names in that pending order.
        const QStringList expected{QStringLiteral("Russian"), QStringLiteral("AzeriLatin")};
        QCOMPARE(languages.count(), 1);
        QCOMPARE(languages.first().first().toStringList(), expected);
        // Only recognition languages changed, so the interface-language signal stays silent.
        QCOMPARE(uiLanguage.count(), 0);
        const ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
        QCOMPARE(settings->recognitionLanguages(), expected);
        // Names in the order of the boxes.
        QCOMPARE(settings->recognitionLanguageNames(),
                 (QStringList{QStringLiteral("Azeri (Latin)"), QStringLiteral("Russian")}));
        QCOMPARE(m_form->languages(), expected);
        QVERIFY(!button("btnApply")->isEnabled());
        // The tabs are built anew from the applied choice.
        QVERIFY(box(QStringLiteral("AzeriLatin"))->isChecked());
        QVERIFY(!box(QStringLiteral("English"))->isChecked());
    }

    void cancelRestoresTheAppliedChoice()
    {
        // The form is shown first so that hiding it on Cancel can be observed.
        m_form->show();
        box(QStringLiteral("English"))->setChecked(false);
        box(QStringLiteral("Abkhaz"))->setChecked(true);
        languageCombo()->setCurrentIndex(0);
        button("btnCancel")->click();

        QVERIFY(!m_form->isVisible());
        QVERIFY(box(QStringLiteral("English"))->isChecked());
        QVERIFY(!box(QStringLiteral("Abkhaz"))->isChecked());
        // Cancel also returns the combo to index 1, the applied "en".
        QCOMPARE(languageCombo()->currentIndex(), 1);
        QCOMPARE(m_form->pendingLanguages(), m_form->languages());
        QVERIFY(!button("btnApply")->isEnabled());
    }

    void okKeepsPendingChanges()
    {
        m_form->show();
        box(QStringLiteral("Abkhaz"))->setChecked(true);
        // OK only hides the form: the global languages stay the applied Russian, English, while
        // the Abkhaz tick stays pending for the next showing.
        button("btnOk")->click();
        QVERIFY(!m_form->isVisible());
        QCOMPARE(ocr::GlobalSettings::instance()->recognitionLanguages(),
                 (QStringList{QStringLiteral("Russian"), QStringLiteral("English")}));

        m_form->show();
        QVERIFY(box(QStringLiteral("Abkhaz"))->isChecked());
        QVERIFY(button("btnApply")->isEnabled());
    }

    void pageListSwitchesPages()
    {
        auto *list = m_form->findChild<QListWidget *>(QStringLiteral("listItems"));
        auto *pages = m_form->findChild<QTabWidget *>(QStringLiteral("tabSettings"));
        QCOMPARE(list->count(), 4);
        // Emitting itemClicked stands for a mouse click. Rows do not follow page order: row 3
        // opens tab_3, but row 2 opens tab_4.
        emit list->itemClicked(list->item(3));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tab_3"));
        emit list->itemClicked(list->item(2));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tab_4"));
    }
};

int main(int argc, char *argv[])
{
    // The form is a widget, so a QApplication must exist before qExec runs the slots.
    QApplication app(argc, argv);
    TestSettingsForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsform.moc"
