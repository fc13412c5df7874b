/*
 * Covers how a second launch finds the running instance and passes its folder and arguments over a
 * Unix socket. The tests go from choosing the socket path, through guarding its folder and
 * encoding the message, to a real exchange with a listener. The last test reuses one socket path,
 * so its stages must stay in order.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "shell/services/SingleInstance.h"
#include "shell/tests/TempFolder.h"

namespace qor::shell {
namespace {

TEST(SingleInstance, SocketLivesInTheUsersOwnFolder) {
    EXPECT_EQ(singleInstanceSocketName("app.brackora.brackora-3"), "app_brackora_brackora_3_si.sock");
    EXPECT_EQ(singleInstanceSocketPath("a.b-c", "/run/user/1000", 1000), "/run/user/1000/a_b_c_si.sock");
    // A null, empty or relative runtime folder falls back to a /tmp folder that carries the user
    // id, so two users don't share a socket path.
    EXPECT_EQ(singleInstanceSocketPath("a.b-c", nullptr, 1000), "/tmp/qor-1000/a_b_c_si.sock");
    EXPECT_EQ(singleInstanceSocketPath("a.b-c", "", 1000), "/tmp/qor-1000/a_b_c_si.sock");
    EXPECT_EQ(singleInstanceSocketPath("a.b-c", "relative", 7), "/tmp/qor-7/a_b_c_si.sock");
}

TEST(SingleInstance, PrivateFolderIsMadeClosedAndAnOpenOneIsRefused) {
    const testing::TempFolder temp;
    const auto folder = temp.path() / "run";
    ensurePrivateFolder(folder, getuid());
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_NO_THROW(ensurePrivateFolder(folder, getuid()));

    chmod(folder.c_str(), 0777);
    EXPECT_THROW(ensurePrivateFolder(folder, getuid()), SingleInstanceError);
    // The mode is put back first, so the wrong owner is the sole reason left for the next refusal.
    chmod(folder.c_str(), 0700);
    EXPECT_THROW(ensurePrivateFolder(folder, getuid() + 1), SingleInstanceError);

    const auto link = temp.path() / "link";
    std::filesystem::create_directory_symlink(folder, link);
    // The link's target would pass by itself; the link is refused all the same.
    EXPECT_THROW(ensurePrivateFolder(link, getuid()), SingleInstanceError);
}

TEST(SingleInstance, LaunchMessageRoundTrips) {
    const Launch launch{"/home/user", {"/opt/brackora/qor_main_app_desktop", "--flag", "", "x y"}};
    const std::string message = encodeLaunch(launch);
    // Two NULs end the folder and single NULs part the arguments, so the empty third argument
    // shows up as two NULs in a row. The length 58 is given because a plain C string would stop at
    // the first NUL.
    EXPECT_EQ(message, std::string("/home/user\0\0/opt/brackora/qor_main_app_desktop\0--flag\0\0x y", 58));
    const auto decoded = decodeLaunch(message);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->workingDirectory, launch.workingDirectory);
    EXPECT_EQ(decoded->arguments, launch.arguments);
    EXPECT_FALSE(decodeLaunch("no separator").has_value());
    EXPECT_TRUE(decodeLaunch(std::string("/\0\0", 3))->arguments.empty());
}

TEST(SingleInstance, SecondLaunchIsHandedOverAndAStaleSocketIsCleared) {
    const testing::TempFolder temp;
    const auto socket = temp.path() / "x_si.sock";
    EXPECT_FALSE(handOverLaunch(socket, {"/", {"a"}}));  // nobody listens

    // A socket file left by an instance that died.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        // Closing a bound socket leaves its file behind, and a later bind to that path would fail
        // while the file exists.
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(socket));
    EXPECT_FALSE(handOverLaunch(socket, {"/", {"a"}}));
    EXPECT_FALSE(std::filesystem::exists(socket));

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Launch> launches;
    // The mutex, condition and vector are declared before the listener, so they outlive it and its
    // callback.
    SingleInstanceListener listener(socket, [&](Launch launch) {
        const std::lock_guard<std::mutex> lock(mutex);
        launches.push_back(std::move(launch));
        arrived.notify_all();
    });
    EXPECT_TRUE(handOverLaunch(socket, {"/work", {"prog", "arg"}}));
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate also covers a launch that arrived before the wait began.
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !launches.empty(); }));
        EXPECT_EQ(launches.front().workingDirectory, "/work");
        EXPECT_EQ(launches.front().arguments, (std::vector<std::string>{"prog", "arg"}));
    }
    struct stat info {};
    ASSERT_EQ(stat(socket.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    listener.stop();
    EXPECT_FALSE(std::filesystem::exists(socket));
    EXPECT_FALSE(handOverLaunch(socket, {"/", {}}));
}

}  // namespace
}  // namespace qor::shell
