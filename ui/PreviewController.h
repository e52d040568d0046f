#pragma once

#include "FRExportSettings.h"
#include "FRServiceRequest.h"
#include "MultiStateButton.h"

class FRService;

namespace Ui {
class VorlixOCRMainWindow;
}

// The controls above the preview of the recognised page: the check buttons
// of the export flags, the layout and picture mode buttons and the PDF
// password button, all handing their choices to the recognition service.
class PreviewController
{
public:
    PreviewController(Ui::VorlixOCRMainWindow *ui, FRService *service);

    // New mode buttons in place of the current ones, in their first states;
    // the service takes those states too.
    void buildModeButtons();
    // The mode buttons show the tool tip of the state they are in.
    void retranslate();
    // Asks for the passwords when switched on; a cancelled dialog switches
    // the button off again.
    void passwordButtonToggled(bool checked);

private:
    using LayoutModeButton =
        MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::LayoutMode),
                         FRExportSettings::LayoutMode>;
    using ImageModeButton =
        MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::ImageMode),
                         FRExportSettings::ImageMode>;

    Ui::VorlixOCRMainWindow *m_ui;
    FRService *m_service;
    // Carries the check buttons' flags to the service.
    FRServiceRequest m_request;
    LayoutModeButton *m_layoutButton = nullptr;
    ImageModeButton *m_imageButton = nullptr;
};
