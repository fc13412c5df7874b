#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/store/NotFoundError.h"

namespace qor::testing {

inline const std::string& idText(const std::string& id) {
    return id;
}

template <class Tag>
const std::string& idText(const TextId<Tag>& id) {
    return id.str();
}

// The ids of records, as texts, in list order.
template <class Record>
std::vector<std::string> recordIdTexts(const std::vector<Record>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(idText(record.id));
    return ids;
}

// Typed ids as texts, in list order.
template <class Id>
std::vector<std::string> idTexts(const std::vector<Id>& ids) {
    std::vector<std::string> texts;
    for (const auto& id : ids) texts.push_back(idText(id));
    return texts;
}

// The message of the NotFoundError that call throws; empty when it throws none.
// The member names of a JSON record, in their order.
inline std::vector<std::string> memberNames(const Json& record) {
    std::vector<std::string> names;
    for (const auto& member : record.items()) names.push_back(member.key());
    return names;
}

inline std::string notFoundText(const std::function<void()>& call) {
    try {
        call();
    } catch (const store::NotFoundError& error) {
        return error.what();
    }
    return "";
}

}  // namespace qor::testing
