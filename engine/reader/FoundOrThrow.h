#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/store/NotFoundError.h"

namespace qor::reader {

// The record of a ...ById lookup; a missing one fails with "<Kind> not found: <id>".
template <class Record, class Id>
Record foundOrThrow(std::optional<Record> record, const char* kind, const Id& id) {
    if (!record) throw store::NotFoundError(std::string(kind) + " not found: " + id.str());
    return std::move(*record);
}

}  // namespace qor::reader
