/*
 * Reads values out of a tournament file and checks the form of each before handing it on. A node
 * pairs a pointer into the file's JSON with the path to that place, and stepping to a member or
 * item extends the path, so a failure deep in the file can say where it is. The reads by key find
 * the member first and then apply the same checks as the reads of a node's own value.
 */
#include "boundary/importing/FileNode.h"

#include <cmath>
#include <limits>

#include "boundary/importing/FileLimits.h"
#include "boundary/importing/TournamentFileError.h"

namespace qor::importing {
namespace {

// Beyond 2^53 a floating value no longer holds every whole number.
constexpr double kLargestExactDouble = 9007199254740992.0;

// A number written as 3.0 gives 3, while 3.5 gives none.
std::optional<std::int64_t> wholeValue(const Json& value) {
    // Must come before the integer check, which also accepts unsigned values: one above the int64
    // maximum would turn negative in the conversion there.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The limit also keeps the cast in range, since converting a double that does not fit an
        // int64 is undefined.
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) <= kLargestExactDouble)
            return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

}  // namespace

void FileNode::fail(const std::string& problem) const {
    throw TournamentFileError::at(path_, problem);
}

void FileNode::requireRecord() const {
    if (!value_->is_object()) fail("must be a record");
}

std::string FileNode::text() const {
    if (!value_->is_string()) fail("must be a text");
    return value_->get<std::string>();
}

std::string FileNode::id() const {
    std::string value = text();
    if (value.empty()) fail("must not be empty");
    return value;
}

bool FileNode::flag() const {
    if (!value_->is_boolean()) fail("must be true or false");
    return value_->get<bool>();
}

std::int64_t FileNode::wholeNumber(std::int64_t min, std::int64_t max) const {
    const std::optional<std::int64_t> number = wholeValue(*value_);
    if (!number || *number < min || *number > max)
        fail("must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return *number;
}

int FileNode::wholeInt(int min) const {
    // The upper bound passed here is the largest int, so the cast cannot cut the value.
    return static_cast<int>(wholeNumber(min, std::numeric_limits<int>::max()));
}

std::vector<FileNode> FileNode::items() const {
    if (!value_->is_array()) fail("must be a list");
    // Checked before any node is made, so an oversized list costs no memory or time here.
    if (value_->size() > kMaxListItems) fail("must not hold more than " + std::to_string(kMaxListItems) + " items");
    std::vector<FileNode> items;
    items.reserve(value_->size());
    for (std::size_t index = 0; index < value_->size(); ++index)
        items.push_back(FileNode((*value_)[index], path_ + "[" + std::to_string(index) + "]"));
    return items;
}

bool FileNode::has(std::string_view key) const {
    requireRecord();
    const auto found = value_->find(std::string(key));
    // Treating null as absent here carries over to every read by key, as they all go through
    // optionalMember.
    return found != value_->end() && !found->is_null();
}

FileNode FileNode::member(std::string_view key) const {
    std::optional<FileNode> found = optionalMember(key);
    // The failure names the path of the missing member, not that of the record that lacks it.
    if (!found) throw TournamentFileError::at(memberPath(key), "is missing");
    return *found;
}

std::optional<FileNode> FileNode::optionalMember(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return FileNode(*value_->find(std::string(key)), memberPath(key));
}

std::string FileNode::memberPath(std::string_view key) const {
    // The root has an empty path, so its members start without a dot: "disciplines", then
    // "disciplines[0].stages".
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::optional<std::string> FileNode::optionalText(std::string_view key) const {
    const std::optional<FileNode> found = optionalMember(key);
    if (!found) return std::nullopt;
    return found->text();
}

bool FileNode::flag(std::string_view key, bool fallback) const {
    const std::optional<FileNode> found = optionalMember(key);
    // The fallback stands in only for an absent or null member; a value of another type still
    // fails.
    return found ? found->flag() : fallback;
}

std::vector<FileNode> FileNode::optionalList(std::string_view key) const {
    const std::optional<FileNode> found = optionalMember(key);
    if (!found) return {};
    return found->items();
}

}  // namespace qor::importing
