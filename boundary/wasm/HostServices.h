#pragma once

#include <cstdint>
#include <span>

#include <emscripten/val.h>

#include "boundary/binding/PageServices.h"
#include "boundary/wasm/JsScheduler.h"
#include "engine/async/Clock.h"
#include "engine/ids/RandomSource.h"
#include "engine/lock/ResourceLock.h"

namespace qor::wasm {

// Random bytes from the host's randomBytes (crypto.getRandomValues).
class HostRandomSource final : public RandomSource {
public:
    explicit HostRandomSource(emscripten::val host) : host_(std::move(host)) {}
    void fill(std::span<std::uint8_t> bytes) override;

private:
    emscripten::val host_;
};

// The time the page's function gives (Date.now or the server-corrected clock).
class HostClock final : public Clock {
public:
    explicit HostClock(emscripten::val now) : now_(std::move(now)) {}
    std::int64_t nowMs() const override;

private:
    emscripten::val now_;
};

// The page's one set of shared engine services; engine log records go to the
// host's log as JSON text.
class HostServices {
public:
    explicit HostServices(emscripten::val host);

    binding::PageServices pageServices() { return {scheduler, random, lock}; }

    emscripten::val host;
    JsScheduler scheduler;
    HostRandomSource random;
    ResourceLock lock;
};

}  // namespace qor::wasm
