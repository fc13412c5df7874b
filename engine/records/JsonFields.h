#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/EnumTexts.h"
#include "engine/records/RecordFormatError.h"

namespace qor {

// Where a value sits inside a record, for error messages ("Match: member entries[1]").
class FieldPath {
public:
    FieldPath(std::string record, std::string member);

    FieldPath at(std::size_t index) const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::string record_;
    std::string member_;
};

// How one C++ type is read from a JSON value (failing through the path) and written back.
template <class T>
struct JsonField;

template <>
struct JsonField<std::string> {
    static std::string read(const Json& value, const FieldPath& path);
    static Json write(const std::string& value) { return value; }
};

template <>
struct JsonField<bool> {
    static bool read(const Json& value, const FieldPath& path);
    static Json write(bool value) { return value; }
};

// Orders, counts, indexes and scores: whole numbers that fit an int.
template <>
struct JsonField<int> {
    static int read(const Json& value, const FieldPath& path);
    static Json write(int value) { return value; }
};

template <>
struct JsonField<double> {
    static double read(const Json& value, const FieldPath& path);
    static Json write(double value) { return value; }
};

// A record whose members this code does not interpret: kept as it is.
template <>
struct JsonField<Json> {
    static Json read(const Json& value, const FieldPath& path);
    static Json write(const Json& value) { return value; }
};

template <class Tag>
struct JsonField<TextId<Tag>> {
    static TextId<Tag> read(const Json& value, const FieldPath& path) {
        return TextId<Tag>(JsonField<std::string>::read(value, path));
    }
    static Json write(const TextId<Tag>& value) { return value.str(); }
};

template <TextEnum E>
struct JsonField<E> {
    static E read(const Json& value, const FieldPath& path) {
        const std::optional<E> parsed = value.is_string() ? parseEnum<E>(value.get<std::string>()) : std::nullopt;
        if (!parsed) path.fail("must be one of " + enumTextList<E>());
        return *parsed;
    }
    static Json write(E value) { return toString(value); }
};

template <class R>
concept JsonRecord = requires(const Json& json, const R& record) {
    { R::fromJson(json) } -> std::same_as<R>;
    { record.toJson() } -> std::same_as<Json>;
};

// The record's own reader names the record in its errors.
void requireRecord(const Json& value, const FieldPath& path);

template <JsonRecord R>
struct JsonField<R> {
    static R read(const Json& value, const FieldPath& path) {
        requireRecord(value, path);
        return R::fromJson(value);
    }
    static Json write(const R& value) { return value.toJson(); }
};

void requireList(const Json& value, const FieldPath& path);

template <class T>
struct JsonField<std::vector<T>> {
    static std::vector<T> read(const Json& value, const FieldPath& path) {
        requireList(value, path);
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t index = 0; index < value.size(); ++index) {
            items.push_back(JsonField<T>::read(value[index], path.at(index)));
        }
        return items;
    }
    static Json write(const std::vector<T>& items) {
        Json list = Json::array();
        for (const T& item : items) list.push_back(JsonField<T>::write(item));
        return list;
    }
};

// Fixed-length lists such as a set's [left, right].
template <class T, std::size_t N>
struct JsonField<std::array<T, N>> {
    static std::array<T, N> read(const Json& value, const FieldPath& path) {
        requireList(value, path);
        if (value.size() != N) path.fail("must be a list of " + std::to_string(N) + " values");
        std::array<T, N> items{};
        for (std::size_t index = 0; index < N; ++index) items[index] = JsonField<T>::read(value[index], path.at(index));
        return items;
    }
    static Json write(const std::array<T, N>& items) {
        Json list = Json::array();
        for (const T& item : items) list.push_back(JsonField<T>::write(item));
        return list;
    }
};

// Inside lists an empty value is null.
template <class T>
struct JsonField<std::optional<T>> {
    static std::optional<T> read(const Json& value, const FieldPath& path) {
        if (value.is_null()) return std::nullopt;
        return JsonField<T>::read(value, path);
    }
    static Json write(const std::optional<T>& value) { return value ? JsonField<T>::write(*value) : Json(nullptr); }
};

// Reads the members of one record; null and absent members are alike.
class FieldReader {
public:
    FieldReader(const Json& json, std::string record);

    template <class T>
    T get(std::string_view key) const {
        const Json* value = find(key);
        if (value == nullptr) fail(key, "is missing");
        return JsonField<T>::read(*value, path(key));
    }

    template <class T>
    std::optional<T> getOptional(std::string_view key) const {
        const Json* value = find(key);
        if (value == nullptr) return std::nullopt;
        return JsonField<T>::read(*value, path(key));
    }

    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

private:
    const Json* find(std::string_view key) const;
    FieldPath path(std::string_view key) const;

    const Json& json_;
    std::string record_;
};

// Writes known members over a copy of the JSON a record was read from: a
// member that exists keeps its position, a new one is appended, and a member
// whose value is none is removed (one stored as null stays null).
class FieldWriter {
public:
    explicit FieldWriter(const Json& source);

    template <class T>
    void set(std::string_view key, const T& value) {
        json_[std::string(key)] = JsonField<T>::write(value);
    }

    template <class T>
    void set(std::string_view key, const std::optional<T>& value) {
        if (value) {
            set(key, *value);
        } else {
            clear(key);
        }
    }

    Json take() { return std::move(json_); }

private:
    void clear(std::string_view key);

    Json json_;
};

// One member of a record's field table: its JSON key and the struct member.
template <class R, class T>
struct RecordField {
    const char* key;
    T R::*member;
};

template <class R, class T>
constexpr RecordField<R, T> field(const char* key, T R::*member) {
    return {key, member};
}

template <class R, class T>
void readField(const FieldReader& reader, R& record, const RecordField<R, T>& field) {
    record.*(field.member) = reader.get<T>(field.key);
}

template <class R, class T>
void readField(const FieldReader& reader, R& record, const RecordField<R, std::optional<T>>& field) {
    record.*(field.member) = reader.getOptional<T>(field.key);
}

// Reads every member of the table (a tuple of fields in the record's canonical
// order) and keeps the JSON as the record's `source`.
template <class R, class Fields>
R readRecord(const Json& json, const std::string& name, const Fields& fields) {
    const FieldReader reader(json, name);
    R record{};
    std::apply([&reader, &record](const auto&... each) { (readField(reader, record, each), ...); }, fields);
    record.source = json;
    return record;
}

template <class R, class Fields>
Json writeRecord(const R& record, const Fields& fields) {
    FieldWriter writer(record.source);
    std::apply([&writer, &record](const auto&... each) { (writer.set(each.key, record.*(each.member)), ...); }, fields);
    return writer.take();
}

}  // namespace qor
