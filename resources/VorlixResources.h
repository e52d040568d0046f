#pragma once

namespace vorlix {

// Registers the compiled-in resources (icon, splash, translations). Static
// libraries do not run their resource initialisers by themselves.
void initResources();

} // namespace vorlix
