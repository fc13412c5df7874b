#pragma once

#include <cstdint>

#include "shell/app/Plugin.h"

namespace qor::shell {

inline constexpr std::uintmax_t kLogFileMaxBytes = 40000;

// Every record to standard output and to "<product name>.log" in the user's
// state folder of the bundle identifier.
class LogPlugin : public Plugin {
public:
    std::string name() const override { return "log"; }
    void initialize(Application& app) override;
    void shutdown() override;
};

}  // namespace qor::shell
