#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ids/RandomSource.h"

namespace qor {

// The 62 characters of record ids.
inline constexpr std::string_view kRecordIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A function that makes ids of `length` characters from `alphabet`. Random bytes
// are drawn in batches and walked from the last byte to the first; a byte is
// used only when it lies below the largest multiple of the alphabet size that
// fits in a byte, so every character is equally likely. `random` must outlive
// the returned function. Throws std::invalid_argument for an alphabet that is
// empty or longer than 256 characters.
std::function<std::string()> randomIdGenerator(RandomSource& random, std::string alphabet, std::size_t length = 21);

// A record id: "qor:" followed by 13 characters of kRecordIdAlphabet.
std::string createId(RandomSource& random);

// `length` characters, each the low six bits of one random byte mapped to
// A-Z, a-z, 0-9, "_" and "-" (transaction ids).
std::string randomId(RandomSource& random, std::size_t length = 21);

}  // namespace qor
