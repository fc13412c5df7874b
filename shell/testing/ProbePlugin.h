#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/json/Json.h"
#include "shell/app/Plugin.h"

namespace qor::shell::testing {

// Test builds: a local socket (QOR_TEST_PROBE_SOCKET) on which a test sends
// one JSON request per connection: run a script in a window's page and read
// its result, or read and change a window's state.
class ProbePlugin : public Plugin {
public:
    explicit ProbePlugin(std::filesystem::path socket) : socket_(std::move(socket)) {}
    ~ProbePlugin() override;

    std::string name() const override { return "test-probe"; }
    void initialize(Application& app) override;
    void shutdown() override;

private:
    void serve();
    void handle(const Json& request, int connection);

    std::filesystem::path socket_;
    Application* app_ = nullptr;
    int listenFd_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace qor::shell::testing
