// The preview's mode buttons on the recognition service: the state applied
// at start, its tool tip and look, and the click order through all states.
#include "FRService.h"
#include "MultiStateButton.h"

#include <QtTest>

class TestMultiStateButton : public QObject
{
    Q_OBJECT

private slots:
    void layoutButtonClicks();
    void imageButtonClicks();
};

void TestMultiStateButton::layoutButtonClicks()
{
    // Each test builds its own service, so a mode set in one test does not carry into the other.
    FRService service;
    using Button = MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::LayoutMode),
                                    FRExportSettings::LayoutMode>;
    // Building the button already applies its first state to the service, which is why the next
    // check expects ExactCopy without any click.
    Button button(nullptr, &service, &FRExportSettings::setLayoutMode, FRExportSettings::layoutButtonStates());
    QCOMPARE(service.layoutMode(), FRExportSettings::ExactCopy);
    QCOMPARE(button.toolTip(), QStringLiteral("Exact copy"));
    QVERIFY(button.isFlat());
    // The button is icon-only: it is flat, its icon is 32 by 32, and it has no text.
    QCOMPARE(button.iconSize(), QSize(32, 32));
    QVERIFY(button.text().isEmpty());

    const QList<FRExportSettings::LayoutMode> expected = {FRExportSettings::Paragraphs,
                                                          FRExportSettings::ParagraphsAndFonts,
                                                          FRExportSettings::FullFlexible,
                                                          FRExportSettings::ExactCopy};
    // Each click moves one state on and applies it. Starting from ExactCopy, four clicks give
    // Paragraphs, ParagraphsAndFonts and FullFlexible, then wrap back to ExactCopy.
    for (FRExportSettings::LayoutMode mode : expected) {
        button.click();
        QCOMPARE(service.layoutMode(), mode);
    }
    // Four clicks over four states bring the index back to 0.
    QCOMPARE(button.currentState(), size_t(0));
}

void TestMultiStateButton::imageButtonClicks()
{
    FRService service;
    // TextOnly is set before the button exists, so the next check shows that the constructor
    // replaces it with the first state, ImageOnText.
    service.setImageMode(FRExportSettings::TextOnly);
    using Button = MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::ImageMode),
                                    FRExportSettings::ImageMode>;
    Button button(nullptr, &service, &FRExportSettings::setImageMode, FRExportSettings::imageButtonStates());
    QCOMPARE(service.imageMode(), FRExportSettings::ImageOnText);

    const QList<FRExportSettings::ImageMode> expected = {FRExportSettings::TextOnImage,
                                                         FRExportSettings::TextWithPictures,
                                                         FRExportSettings::TextOnly,
                                                         FRExportSettings::ImageOnly,
                                                         FRExportSettings::ImageOnText};
    // Five clicks walk through the five image states and wrap back to ImageOnText.
    for (FRExportSettings::ImageMode mode : expected) {
        button.click();
        QCOMPARE(service.imageMode(), mode);
    }
}

QTEST_MAIN(TestMultiStateButton)
#include "tst_multistatebutton.moc"
