/*
 * Connects the engine's random source, clock and log output to functions supplied by the page, and
 * builds the shared services around that host object.
 */
#include "boundary/wasm/HostServices.h"

#include <cmath>
#include <vector>

#include <emscripten/bind.h>

#include "engine/json/JsonText.h"
#include "engine/log/LogRecord.h"
#include "engine/log/LoggerFactory.h"

namespace qor::wasm {

namespace {

Json recordJson(const LogRecord& record) {
    Json meta{{"logLevelId", record.meta.logLevelId},
              {"logLevelName", record.meta.logLevelName},
              {"name", record.meta.name},
              {"date", record.meta.date},
              {"runtime", record.meta.runtime}};
    // The position is optional, and the key is left out when there is none.
    if (record.meta.position)
        meta["position"] = Json{{"file", record.meta.position->file}, {"line", record.meta.position->line}};
    return Json{{"arguments", record.arguments}, {"meta", meta}};
}

}  // namespace

void HostRandomSource::fill(std::span<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> given =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(host_.call<emscripten::val>("randomBytes",
                                                                                           static_cast<int>(bytes.size())));
    // Any difference in length is refused, so the copy below can neither overrun the buffer nor
    // leave part of it unfilled.
    if (given.size() != bytes.size()) throw std::runtime_error("The host gave too few random bytes");
    std::copy(given.begin(), given.end(), bytes.begin());
}

std::int64_t HostClock::nowMs() const {
    const double now = now_().as<double>();
    // Drops the fraction, so 1500.7 becomes 1500. NaN and infinity give 0, as converting them to
    // an integer is undefined.
    return std::isfinite(now) ? static_cast<std::int64_t>(now) : 0;
}

HostServices::HostServices(emscripten::val givenHost)
    : host(std::move(givenHost)), scheduler(host), random(host), lock(scheduler) {
    // The transport captures its own handle to the host, so logging does not depend on this
    // object's lifetime.
    emscripten::val logHost = host;
    LoggerFactory::attachTransport(
        [logHost](const LogRecord& record) { logHost.call<void>("log", toJsonText(recordJson(record))); });
}

}  // namespace qor::wasm
