#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/records/RecordFormatError.h"

namespace qor::importing {

// A value of an untrusted tournament file together with where it sits
// ("disciplines[0].stages[1]"). Every read checks the value's form and fails
// with TournamentFileError naming the member, so no malformed file gets past
// the reading into the store. Null and absent members are alike. The node
// refers to the file's JSON, which must outlive it.
class FileNode {
public:
    explicit FileNode(const Json& file) : value_(&file) {}

    const Json& json() const { return *value_; }
    [[noreturn]] void fail(const std::string& problem) const;

    // The node's own value.
    void requireRecord() const;
    std::string text() const;
    // A record id: a text that is not empty.
    std::string id() const;
    bool flag() const;
    // A whole number (written with or without a fraction) from min to max.
    std::int64_t wholeNumber(std::int64_t min, std::int64_t max) const;
    // A whole number from min that fits an int.
    int wholeInt(int min = 0) const;
    // The items of a list of at most kMaxListItems.
    std::vector<FileNode> items() const;

    // Members of a record node.
    bool has(std::string_view key) const;
    FileNode member(std::string_view key) const;
    std::optional<FileNode> optionalMember(std::string_view key) const;
    std::string text(std::string_view key) const { return member(key).text(); }
    std::string id(std::string_view key) const { return member(key).id(); }
    std::optional<std::string> optionalText(std::string_view key) const;
    bool flag(std::string_view key, bool fallback) const;
    std::vector<FileNode> list(std::string_view key) const { return member(key).items(); }
    // An absent list is an empty one.
    std::vector<FileNode> optionalList(std::string_view key) const;

private:
    FileNode(const Json& value, std::string path) : value_(&value), path_(std::move(path)) {}
    std::string memberPath(std::string_view key) const;

    const Json* value_;
    std::string path_;
};

// The record R read from json, which was made from the node; a form the
// record refuses fails with the node's path.
template <class R>
R recordAt(const FileNode& node, const Json& json) {
    try {
        return R::fromJson(json);
    } catch (const RecordFormatError& error) {
        node.fail(error.what());
    }
}

}  // namespace qor::importing
