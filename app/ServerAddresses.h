#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

// Server addresses from the command line take the place of those in the loaded network step assets,
// in both their development and production sets (the step still refuses what production forbids).
void ApplyServerAddresses(const CommandLine& options);

// The address the reachability checker probes: the maintenance check answers without a session on
// every server, so it tells whether the game's servers can be reached. Empty without a network step.
std::string ReachabilityProbeUrl();

} // namespace app
