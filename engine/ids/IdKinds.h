#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/json/Json.h"

namespace qor {

// A record id: plain text at run time, but one distinct type per record kind
// so that a match id is never passed where a group id belongs.
template <class Tag>
class TextId {
public:
    TextId() = default;
    explicit TextId(std::string text) : text_(std::move(text)) {}

    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const TextId& a, const TextId& b) { return a.text_ == b.text_; }
    // Spelled out: libc++ 13 has no operator<=> for std::string.
    friend std::strong_ordering operator<=>(const TextId& a, const TextId& b) {
        const int order = a.text_.compare(b.text_);
        if (order < 0) return std::strong_ordering::less;
        return order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    std::string text_;
};

template <class Tag>
void to_json(Json& json, const TextId<Tag>& id) {
    json = id.str();
}

template <class Tag>
void from_json(const Json& json, TextId<Tag>& id) {
    id = TextId<Tag>(json.get<std::string>());
}

using TournamentId = TextId<struct TournamentIdTag>;
using DisciplineId = TextId<struct DisciplineIdTag>;
using StageId = TextId<struct StageIdTag>;
using GroupId = TextId<struct GroupIdTag>;
using RoundId = TextId<struct RoundIdTag>;
using MatchId = TextId<struct MatchIdTag>;
using EntryId = TextId<struct EntryIdTag>;
using CourtId = TextId<struct CourtIdTag>;

// The casts: a text becomes an id of that kind unchanged.
inline TournamentId asTournamentId(std::string text) { return TournamentId(std::move(text)); }
inline DisciplineId asDisciplineId(std::string text) { return DisciplineId(std::move(text)); }
inline StageId asStageId(std::string text) { return StageId(std::move(text)); }
inline GroupId asGroupId(std::string text) { return GroupId(std::move(text)); }
inline RoundId asRoundId(std::string text) { return RoundId(std::move(text)); }
inline MatchId asMatchId(std::string text) { return MatchId(std::move(text)); }
inline EntryId asEntryId(std::string text) { return EntryId(std::move(text)); }
inline CourtId asCourtId(std::string text) { return CourtId(std::move(text)); }

}  // namespace qor

template <class Tag>
struct std::hash<qor::TextId<Tag>> {
    std::size_t operator()(const qor::TextId<Tag>& id) const noexcept { return std::hash<std::string>{}(id.str()); }
};
