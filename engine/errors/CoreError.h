#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"

namespace qor {

// Turns a translation key and its parameters into the user's language.
using Translator = std::function<std::string(const std::string& key, const Json& params)>;

// An engine failure the user should read: the message is a translation key
// (beginning "QOR_CORE-ERROR-") and `details` holds its named parameters.
class CoreError : public std::runtime_error {
public:
    explicit CoreError(const std::string& key, Json details = Json::object());

    const std::string& message() const { return key_; }
    const Json& details() const { return details_; }

    // The key, a blank and the details' JSON text in round brackets.
    std::string toString() const;

    std::string translatedMessage(const Translator& translator) const { return translator(key_, details_); }

private:
    std::string key_;
    Json details_;
};

}  // namespace qor
