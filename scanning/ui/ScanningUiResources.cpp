#include "ScanningUiResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerScanningUiResources()
{
    Q_INIT_RESOURCE(vorlix_scanning_ui);
}

void initScanningUiResources()
{
    static const bool done = (registerScanningUiResources(), true);
    Q_UNUSED(done);
}
