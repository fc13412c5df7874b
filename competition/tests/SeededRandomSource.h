#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "engine/ids/RandomSource.h"

namespace qor::testing {

// Random bytes from a fixed seed: many draws that differ, the same in every
// build (the Mersenne twister's output is fixed by the standard).
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}

    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(engine_() & 0xFF);
    }

private:
    std::mt19937 engine_;
};

}  // namespace qor::testing
