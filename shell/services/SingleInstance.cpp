/*
 * Lets a later start of the program pass its working directory and arguments to the instance
 * already running, over a Unix stream socket. handOverLaunch connects, sends the text from
 * encodeLaunch and closes; closing marks the end, as the message carries no length. In the running
 * instance, serve() accepts connections on a thread of its own, and answer() reads to the end,
 * decodes and runs the callback on that same thread. Binding fails while a socket file exists, so
 * handOverLaunch, which removes a stale one, has to run before a listener is created.
 */
#include "shell/services/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace qor::shell {

namespace {

constexpr std::size_t kMaxMessage = 1 << 20;
constexpr int kReadTimeoutMs = 2000;

sockaddr_un addressOf(const std::filesystem::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    // The path needs room for its closing zero: on Linux sun_path has 108 bytes, so 107 characters
    // is the longest that fits.
    if (path.size() >= sizeof address.sun_path) throw SingleInstanceError("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// The kernel supplies these ids, not the peer's message. A failed query counts as another user.
bool sameUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid();
}

// Reads errno, so call it before anything else can change that value.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

}  // namespace

std::string singleInstanceSocketName(std::string_view identifier) {
    std::string name(identifier);
    for (char& c : name) {
        // "com.example.my-app" becomes "com_example_my_app_si.sock".
        if (c == '-' || c == '.') c = '_';
    }
    return name + "_si.sock";
}

std::filesystem::path singleInstanceSocketPath(std::string_view identifier, const char* runtimeDir, uid_t user) {
    // An unset or relative runtimeDir falls back to /tmp: user 1000 gets the folder /tmp/qor-1000.
    std::filesystem::path folder = runtimeDir != nullptr && runtimeDir[0] == '/'
                                       ? std::filesystem::path(runtimeDir)
                                       : std::filesystem::path("/tmp") / ("qor-" + std::to_string(user));
    return folder / singleInstanceSocketName(identifier);
}

void ensurePrivateFolder(const std::filesystem::path& folder, uid_t user) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw SingleInstanceError(systemError(folder.string()));
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the folder's place fails the S_ISDIR test
    // below. A folder just made goes through the same checks as an existing one.
    if (lstat(folder.c_str(), &info) != 0) throw SingleInstanceError(systemError(folder.string()));
    // The mask 0077 covers every right of group and others: mode 0700 passes, 0750 does not.
    if (!S_ISDIR(info.st_mode) || info.st_uid != user || (info.st_mode & 0077) != 0) {
        throw SingleInstanceError("folder is not private to this user: " + folder.string());
    }
}

std::string encodeLaunch(const Launch& launch) {
    std::string message = launch.workingDirectory;
    // Directory "/home" with arguments "a" and "b" gives /home, two zeros, a, one zero, b.
    message.append(2, '\0');
    for (std::size_t i = 0; i < launch.arguments.size(); ++i) {
        if (i > 0) message.push_back('\0');
        message += launch.arguments[i];
    }
    return message;
}

std::optional<Launch> decodeLaunch(std::string_view message) {
    // The length is given because a plain literal would end at its first zero and search for an
    // empty string.
    const auto split = message.find(std::string_view("\0\0", 2));
    if (split == std::string_view::npos) return std::nullopt;
    Launch launch;
    launch.workingDirectory = std::string(message.substr(0, split));
    std::string_view rest = message.substr(split + 2);
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        launch.arguments.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return launch;
}

bool handOverLaunch(const std::filesystem::path& socket, const Launch& launch) {
    const sockaddr_un address = addressOf(socket);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw SingleInstanceError(systemError("socket"));
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int reason = errno;
        close(fd);
        if (reason == ECONNREFUSED) unlink(socket.c_str());  // left behind by an instance that died
        // Both errors mean that nobody listens, so the caller may become the running instance.
        if (reason == ECONNREFUSED || reason == ENOENT) return false;
        // close may have changed errno, and systemError reads it.
        errno = reason;
        throw SingleInstanceError(systemError("connect " + socket.string()));
    }
    if (!sameUser(fd)) {
        close(fd);
        throw SingleInstanceError("the single-instance socket belongs to another user: " + socket.string());
    }
    const std::string message = encodeLaunch(launch);
    std::size_t sent = 0;
    while (sent < message.size()) {
        // send may take only part of the message, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    close(fd);
    return true;
}

SingleInstanceListener::SingleInstanceListener(std::filesystem::path socket, Callback callback)
    : socket_(std::move(socket)), callback_(std::move(callback)) {
    const sockaddr_un address = addressOf(socket_);
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw SingleInstanceError(systemError("socket"));
    // bind creates the socket file, and this mask gives it mode 0600 from the start. The mask
    // belongs to the whole process, so it is put back straight after.
    const mode_t previous = umask(0177);
    const int bound = bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    umask(previous);
    if (bound != 0 || listen(listenFd_, 8) != 0 || pipe2(wakeFds_, O_CLOEXEC) != 0) {
        // Built before the cleanup, whose calls could overwrite errno. The cleanup is done by hand
        // because the destructor does not run when a constructor throws.
        const std::string message = systemError("listen " + socket_.string());
        close(listenFd_);
        listenFd_ = -1;
        if (bound == 0) unlink(socket_.c_str());  // never another instance's socket
        for (int& fd : wakeFds_) {
            if (fd >= 0) close(fd);
        }
        throw SingleInstanceError(message);
    }
    // Started last, since serve() uses both the listening socket and the wake pipe.
    thread_ = std::thread([this] { serve(); });
}

SingleInstanceListener::~SingleInstanceListener() {
    stop();
}

void SingleInstanceListener::stop() {
    // The byte wakes serve() from its endless poll. The join comes before the closing, so the
    // thread never polls a closed descriptor. Do not call stop() from the callback: it runs on
    // this thread, which cannot join itself.
    if (wakeFds_[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = write(wakeFds_[1], &wake, 1);
    }
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) {
        close(listenFd_);
        listenFd_ = -1;
        unlink(socket_.c_str());
    }
    for (int& fd : wakeFds_) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void SingleInstanceListener::serve() {
    while (true) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked first, so a stop wins over connections still waiting.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const int connection = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Handled one at a time; meanwhile further peers wait in the listen queue.
        if (sameUser(connection)) answer(connection);
        close(connection);
    }
}

void SingleInstanceListener::answer(int connection) {
    std::string message;
    char buffer[4096];
    while (message.size() < kMaxMessage) {
        pollfd fd{connection, POLLIN, 0};
        // The limit applies to each wait for data, not to the whole message.
        if (poll(&fd, 1, kReadTimeoutMs) <= 0) return;  // a peer that never finishes is dropped
        const ssize_t n = read(connection, buffer, sizeof buffer);
        if (n < 0) return;
        if (n == 0) break;
        message.append(buffer, static_cast<std::size_t>(n));
    }
    auto launch = decodeLaunch(message);
    // A message without the double zero decodes to nothing and is dropped without a callback.
    if (launch) callback_(std::move(*launch));
}

}  // namespace qor::shell
