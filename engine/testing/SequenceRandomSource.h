#pragma once

#include <cstdint>
#include <vector>

#include "engine/ids/RandomSource.h"

namespace qor::testing {

// Hands out the given bytes in order, starting over when they run out.
class SequenceRandomSource final : public RandomSource {
public:
    explicit SequenceRandomSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    void fill(std::span<std::uint8_t> out) override {
        for (auto& byte : out) {
            byte = bytes_.empty() ? 0 : bytes_[next_ % bytes_.size()];
            ++next_;
        }
    }

    std::size_t consumed() const { return next_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

}  // namespace qor::testing
