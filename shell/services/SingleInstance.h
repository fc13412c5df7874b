#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qor::shell {

class SingleInstanceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Launch {
    std::string workingDirectory;
    std::vector<std::string> arguments;
};

// "<identifier with - and . as _>_si.sock".
std::string singleInstanceSocketName(std::string_view identifier);
// In the user's runtime folder when there is one, else in a folder of the
// user's own under /tmp; a folder shared by all users would let another user
// take the name first.
std::filesystem::path singleInstanceSocketPath(std::string_view identifier, const char* runtimeDir, uid_t user);
// Makes the folder (mode 0700) or checks that an existing one is the user's own
// and closed to others; throws SingleInstanceError otherwise.
void ensurePrivateFolder(const std::filesystem::path& folder, uid_t user);

// Working directory, two zero bytes, then the arguments separated by zero bytes.
std::string encodeLaunch(const Launch& launch);
std::optional<Launch> decodeLaunch(std::string_view message);

// Sends the launch to a running instance of the same user; false when none
// listens (a stale socket file is then removed).
bool handOverLaunch(const std::filesystem::path& socket, const Launch& launch);

// Listens for later launches; only peers of the same user are heard.
class SingleInstanceListener {
public:
    using Callback = std::function<void(Launch)>;

    SingleInstanceListener(std::filesystem::path socket, Callback callback);
    ~SingleInstanceListener();
    SingleInstanceListener(const SingleInstanceListener&) = delete;
    SingleInstanceListener& operator=(const SingleInstanceListener&) = delete;

    // Closes the socket and removes its file; idempotent.
    void stop();

private:
    void serve();
    void answer(int connection);

    std::filesystem::path socket_;
    Callback callback_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace qor::shell
