/*
 * Fills a span with bytes cut from std::random_device draws, using one device per thread.
 */
#include "engine/ids/RandomSource.h"

#include <random>

namespace qor {

void SystemRandomSource::fill(std::span<std::uint8_t> bytes) {
    static thread_local std::random_device device;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto word = device();
        // Six bytes take two draws; the second one's upper half is dropped.
        for (int k = 0; k < 4 && i < bytes.size(); ++k, ++i) {
            bytes[i] = static_cast<std::uint8_t>(word & 0xFFu);
            word >>= 8;
        }
    }
}

}  // namespace qor
