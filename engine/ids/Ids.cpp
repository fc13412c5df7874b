/*
 * Makes ids from the bytes of an injected RandomSource. randomIdGenerator serves any alphabet of
 * up to 256 characters by rejecting bytes that would favour some of them, and createId uses it for
 * prefixed record ids. randomId needs no rejection because its alphabet has 64 characters.
 */
#include "engine/ids/Ids.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qor {

namespace {

constexpr std::size_t kByteValues = 256;
constexpr std::size_t kRecordIdLength = 13;
constexpr std::string_view kRecordIdPrefix = "qor:";
constexpr std::string_view kRandomIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
// The six-bit mask in randomId yields indexes 0 to 63, so the alphabet must have exactly this size
// to be covered and not overrun.
static_assert(kRandomIdAlphabet.size() == 64);

// ceil(1.6 * 256 * length / acceptedRange), in integers so that no rounding of
// 1.6 can add a byte.
std::size_t batchSize(std::size_t length, std::size_t acceptedRange) {
    // The factor 1.6 is 8/5. For 13 characters out of 62 the accepted range is 248, so 26624 /
    // 1240 rounds up to 22 bytes.
    const std::size_t numerator = 8 * kByteValues * length;
    const std::size_t denominator = 5 * acceptedRange;
    return (numerator + denominator - 1) / denominator;
}

}  // namespace

std::function<std::string()> randomIdGenerator(RandomSource& random, std::string alphabet, std::size_t length) {
    if (alphabet.empty() || alphabet.size() > kByteValues)
        throw std::invalid_argument("An id alphabet needs 1 to 256 characters");
    // With 62 characters, 256 % 62 is 8, so bytes 248 to 255 are rejected; otherwise the first
    // eight characters would come up more often.
    const std::size_t acceptedRange = kByteValues - kByteValues % alphabet.size();
    const std::size_t bytesPerBatch = batchSize(length, acceptedRange);
    return [&random, alphabet = std::move(alphabet), length, acceptedRange, bytesPerBatch]() {
        std::string id;
        id.reserve(length);
        std::vector<std::uint8_t> batch(bytesPerBatch);
        // Draws a whole new batch when rejections leave the id short. Bytes left over once it is
        // full are dropped, and a length of 0 draws nothing.
        while (id.size() < length) {
            random.fill(batch);
            for (std::size_t i = batch.size(); i-- > 0 && id.size() < length;) {
                if (batch[i] < acceptedRange) id.push_back(alphabet[batch[i] % alphabet.size()]);
            }
        }
        return id;
    };
}

std::string createId(RandomSource& random) {
    return std::string(kRecordIdPrefix) + randomIdGenerator(random, std::string(kRecordIdAlphabet), kRecordIdLength)();
}

std::string randomId(RandomSource& random, std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    random.fill(bytes);
    std::string id;
    id.reserve(length);
    // 256 is a multiple of 64, so each character stands for exactly four byte values.
    for (const auto byte : bytes) id.push_back(kRandomIdAlphabet[byte & 0x3Fu]);
    return id;
}

}  // namespace qor
