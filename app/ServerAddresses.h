#pragma once

#include "app/CommandLine.h"

namespace app {

// Server addresses from the command line take the place of those in the loaded network step assets,
// in both their development and production sets (the step still refuses what production forbids).
void ApplyServerAddresses(const CommandLine& options);

} // namespace app
