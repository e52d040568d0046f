#include "VorlixResources.h"

#include <QtGlobal>

static void initVorlixResources()
{
    Q_INIT_RESOURCE(vorlix_resources);
}

namespace vorlix {

void initResources()
{
    static const bool done = (initVorlixResources(), true);
    Q_UNUSED(done);
}

} // namespace vorlix
