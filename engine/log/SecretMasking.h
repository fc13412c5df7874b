#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace qor {

inline constexpr std::string_view kMaskedValue = "[***]";

// Whether values under this member name must never reach a log: password,
// token, accessToken, idToken, refreshToken and authorization, in any case.
bool isSecretMemberName(std::string_view name);

// The value with every secret member, at any depth, replaced by "[***]".
Json maskSecrets(Json value);

}  // namespace qor
