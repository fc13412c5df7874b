#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/ids/RandomSource.h"

namespace qor {

// Hands out the bytes of a source in blocks: the draws shuffle many thousand
// times, and asking the system for every four bytes would cost more than the
// draw itself. The bytes come in the source's order, so the same source still
// gives the same draw.
class BufferedRandomSource final : public RandomSource {
public:
    explicit BufferedRandomSource(RandomSource& source) : source_(source) {}

    void fill(std::span<std::uint8_t> bytes) override {
        for (std::uint8_t& byte : bytes) {
            if (next_ == block_.size()) {
                source_.fill(block_);
                next_ = 0;
            }
            byte = block_[next_++];
        }
    }

private:
    RandomSource& source_;
    std::array<std::uint8_t, 1024> block_{};
    std::size_t next_ = block_.size();
};

}  // namespace qor
