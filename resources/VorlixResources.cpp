/*
 * Registers two compiled-in resource sets; a function-local static makes repeat calls do nothing.
 */
#include "VorlixResources.h"

#include <QtGlobal>

static void initVorlixResources()
{
    Q_INIT_RESOURCE(vorlix_resources);
    Q_INIT_RESOURCE(vorlix_actions);
}

namespace vorlix {

void initResources()
{
    static const bool done = (initVorlixResources(), true);
    Q_UNUSED(done);
}

} // namespace vorlix
