#pragma once

#include <string_view>

// The ids the twelve modes are stored by, in a stage's or group's tournamentMode.
namespace qor::modeIds {

inline constexpr std::string_view kSwiss = "swiss";
inline constexpr std::string_view kRounds = "rounds";
inline constexpr std::string_view kRoundRobin = "round_robin";
inline constexpr std::string_view kElimination = "elimination";
inline constexpr std::string_view kDoubleElimination = "double_elimination";
inline constexpr std::string_view kDirectPlayoffs = "direct_playoffs";
inline constexpr std::string_view kLordHaveMercy = "lord_have_mercy";
inline constexpr std::string_view kPoules = "poules";
inline constexpr std::string_view kSnakeDraw = "snake_draw";
inline constexpr std::string_view kMonsterDyp = "monster_dyp";
inline constexpr std::string_view kLastOneStanding = "last_one_standing";
inline constexpr std::string_view kWhist = "whist";

}  // namespace qor::modeIds

// The snake draw's bucket category and its two buckets, as entry assignments store them.
namespace qor::snakeDrawBuckets {

inline constexpr std::string_view kCategoryId = "snake_draw_bucket";
inline constexpr std::string_view kFirstBucketId = "sdb_1";
inline constexpr std::string_view kSecondBucketId = "sdb_2";

}  // namespace qor::snakeDrawBuckets
