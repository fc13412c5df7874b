/*
 * Reads the sport from either accepted JSON form and throws for everything else.
 */
#include "shell/desktop/DesktopConfig.h"

namespace qor::shell {

DesktopConfig readDesktopConfig(const Json& entry) {
    if (entry.is_object()) {
        const auto sport = entry.find("sport");
        if (sport == entry.end() || !sport->is_string()) throw InvalidDesktopConfig();
        return DesktopConfig{sport->get<std::string>()};
    }
    // Exactly one text is accepted: ["a"] passes, while [], ["a", "b"] and [1] throw.
    if (entry.is_array() && entry.size() == 1 && entry.front().is_string()) {
        return DesktopConfig{entry.front().get<std::string>()};
    }
    throw InvalidDesktopConfig();
}

}  // namespace qor::shell
