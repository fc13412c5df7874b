#pragma once

#include <mutex>
#include <set>
#include <string>

namespace qor::shell {

// Paths the user picked in a save dialog during this run: the only ones a
// page may write.
class ChosenPaths {
public:
    void add(const std::string& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        paths_.insert(path);
    }
    bool contains(const std::string& path) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return paths_.count(path) > 0;
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> paths_;
};

}  // namespace qor::shell
