#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A tournament file (an older document or an export tree) that cannot be
// brought in as it is. The message names what is wrong, mostly with the
// member it sits in: "Invalid tournament file: entries[3].type: must be a text".
class TournamentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // path: where the member sits ("disciplines[0].stages[1]"), empty for the whole file.
    static TournamentFileError at(const std::string& path, const std::string& problem) {
        return TournamentFileError("Invalid tournament file: " + (path.empty() ? problem : path + ": " + problem));
    }
};

}  // namespace qor
