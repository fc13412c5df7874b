#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"

namespace qor {

// How the standings table shows a column's values.
enum class ColumnRenderer { Place, LmsLives, Int, Float, Corrected, Name };

template <>
struct EnumTexts<ColumnRenderer> {
    static constexpr std::array<std::pair<ColumnRenderer, std::string_view>, 6> items{{
        {ColumnRenderer::Place, "place"},
        {ColumnRenderer::LmsLives, "lms-lives"},
        {ColumnRenderer::Int, "int"},
        {ColumnRenderer::Float, "float"},
        {ColumnRenderer::Corrected, "corrected"},
        {ColumnRenderer::Name, "name"},
    }};
};

// A standings column as the table and the sort read it: what it is, and the
// stage's choice for it.
struct StandingsColumnInfo {
    std::string id{};  // the row member it shows, such as "points"
    ColumnRenderer renderer = ColumnRenderer::Int;
    bool reversed = false;  // sorted ascending (places and the name)
    bool sort = false;
    bool visible = false;
    bool main = false;  // the first selected column

    // `_id`, `renderer`, `reversed`, `sort`, `visible`, `main`.
    Json toJson() const;
    // The same members back; `main` may be left out.
    static StandingsColumnInfo fromJson(const Json& json);

    friend bool operator==(const StandingsColumnInfo&, const StandingsColumnInfo&) = default;
};

// Every column in its fixed order, with sort and visible off.
const std::vector<StandingsColumnInfo>& standingsColumnCatalogue();

}  // namespace qor
