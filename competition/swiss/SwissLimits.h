#pragma once

namespace qor::swiss {

// Step caps and counts that keep a draw within one user action for several
// hundred entries.
constexpr int MAX_BYE_PREFERENCE_ATTEMPTS = 8;
constexpr long long BYE_PREFERENCE_MAX_STEPS = 20000;
constexpr int MAX_CLOSENESS_SWEEPS = 50;
constexpr long long DEFAULT_SEARCH_MAX_STEPS = 200000;
constexpr long long LOOK_AHEAD_MAX_STEPS = 20000;
constexpr long long LAST_RESORT_MAX_STEPS = 800000;
// A capped window is tolerated this often before the pass gives up.
constexpr int TOLERATED_CAPPED_WINDOWS = 2;

}  // namespace qor::swiss
