/*
 * Masks values by the name of the member they stand under: maskSecrets walks down through objects
 * and arrays and asks isSecretMemberName about each member.
 */
#include "engine/log/SecretMasking.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace qor {

namespace {

// Entries must be in lower case, because the name is lowered before it is compared: "accessToken"
// matches as "accesstoken".
constexpr std::array<std::string_view, 6> kSecretMemberNames = {"password", "token",        "accesstoken",
                                                                "idtoken",  "refreshtoken", "authorization"};

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    // The cast matters: std::tolower is undefined for negative values other than EOF.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

bool isSecretMemberName(std::string_view name) {
    const std::string lower = lowerAscii(name);
    for (const auto secret : kSecretMemberNames)
        if (lower == secret) return true;
    return false;
}

Json maskSecrets(Json value) {
    if (value.is_object()) {
        // A secret member is replaced whole, even when it holds an object or array.
        for (auto member = value.begin(); member != value.end(); ++member)
            *member = isSecretMemberName(member.key()) ? Json(kMaskedValue) : maskSecrets(std::move(*member));
    } else if (value.is_array()) {
        for (auto& element : value) element = maskSecrets(std::move(element));
    }
    return value;
}

}  // namespace qor
