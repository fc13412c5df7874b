/*
 * Computes SHA-1 in one call over a complete byte string. sha1Hex feeds the full 64-byte blocks
 * straight from the input to processBlock, then builds the padded end in a local buffer and
 * processes that too. The five-word state is carried from block to block, so blocks must be
 * processed in message order.
 */
#include "engine/hash/Sha1.h"

#include <array>
#include <cstdint>

namespace qor {
namespace {

constexpr std::size_t kBlockSize = 64;

using State = std::array<std::uint32_t, 5>;

std::uint32_t rotateLeft(std::uint32_t value, int bits) {
    // Needs bits from 1 to 31, because a shift by 32 is undefined; the callers here use 1, 5 and
    // 30.
    return (value << bits) | (value >> (32 - bits));
}

void processBlock(State& state, const unsigned char* block) {
    std::array<std::uint32_t, 80> w;
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are read big-endian byte by byte, so the result depends on neither the machine's
        // byte order nor the alignment of the data. The cast comes before the shift to keep the
        // arithmetic unsigned.
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    }
    for (std::size_t i = 16; i < 80; ++i) w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (std::size_t i = 0; i < 80; ++i) {
        std::uint32_t f;
        std::uint32_t k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // Unsigned addition wraps modulo 2^32, as the algorithm requires. It is computed before
        // the shuffle below overwrites the working variables.
        const std::uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = next;
    }
    // Adds to the incoming state instead of replacing it, which chains this block to those before
    // it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

}  // namespace

std::string sha1Hex(std::string_view bytes) {
    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t fullBlocks = bytes.size() / kBlockSize;
    for (std::size_t i = 0; i < fullBlocks; ++i) processBlock(state, data + i * kBlockSize);

    // The rest, the 0x80 marker, zeros, and the message length in bits: one or two final blocks.
    std::array<unsigned char, 2 * kBlockSize> tail{};
    const std::size_t rest = bytes.size() - fullBlocks * kBlockSize;
    for (std::size_t i = 0; i < rest; ++i) tail[i] = data[fullBlocks * kBlockSize + i];
    tail[rest] = 0x80;
    // The marker and the 8-byte length must fit behind the rest: 55 bytes fill exactly one block
    // (55 + 1 + 8 = 64), while 56 need a second.
    const std::size_t tailSize = rest < kBlockSize - 8 ? kBlockSize : 2 * kBlockSize;
    const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8;
    // Writes the length big-endian, the lowest byte last, at the end of whichever block is final.
    for (std::size_t i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bitLength >> (8 * i));
    for (std::size_t offset = 0; offset < tailSize; offset += kBlockSize) processBlock(state, tail.data() + offset);

    constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(40);
    for (const std::uint32_t word : state) {
        // Takes the highest four bits first, giving eight digits per word with leading zeros kept.
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 0x0F];
    }
    return hex;
}

}  // namespace qor
