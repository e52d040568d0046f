#pragma once

// Registers the icons and the catalogue of the scanning dialogs. The
// library is static, so its resources are not registered by themselves;
// every dialog calls this before it builds its form.
void initScanningUiResources();
