#pragma once

#include <cstdint>
#include <span>

namespace qor {

// Secure random bytes. Injected so that draws and ids are reproducible in tests
// and the same bytes give the same result natively and in WebAssembly.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void fill(std::span<std::uint8_t> bytes) = 0;
};

// std::random_device: the platform's secure source (getrandom natively,
// crypto.getRandomValues under emscripten).
class SystemRandomSource final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> bytes) override;
};

}  // namespace qor
