#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace qor {

struct StandingsColumn {
    std::string id{};  // column id such as "points"
    bool sort = false;
    bool visible = false;
    Json source = Json::object();

    static StandingsColumn fromJson(const Json& json);
    Json toJson() const;
};

// A stage's standings table: the column order is the sort priority.
struct StandingsConfig {
    std::vector<StandingsColumn> columns{};
    std::string direction = "rtl";
    bool hidePaused = false;
    bool hideRemoved = false;
    Json source = Json::object();

    static StandingsConfig fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace qor
