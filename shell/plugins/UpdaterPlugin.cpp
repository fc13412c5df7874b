/*
 * Updates the program in three steps that the page drives one by one. Check fetches the release
 * description and stores a newer release under a number; download fetches that release's archive
 * and stores it under another; install takes both numbers, verifies the signature and unpacks the
 * archive. Network and installation work runs on detached threads that answer through the call's
 * reply. They share one State, whose settings initialize must fill before the first command.
 */
#include "shell/plugins/UpdaterPlugin.h"

#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "shell/app/Application.h"
#include "shell/services/Log.h"
#include "shell/services/update/ArchiveInstall.h"
#include "shell/services/update/HttpClient.h"
#include "shell/services/update/Minisign.h"
#include "shell/services/update/ReleaseDescription.h"

namespace qor::shell {

namespace {

constexpr const char* kTarget = "qor::updater";

bool successful(long status) {
    return status >= 200 && status < 300;
}

// Only a view: the text must outlive the span.
std::span<const unsigned char> bytesOf(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// A missing key throws a Json exception from at, a value such as "1" or 1.5 a CommandError;
// dispatch turns both into rejections.
int64_t resourceId(const Json& args, const char* key) {
    const Json& value = args.at(key);
    if (!value.is_number_integer()) throw CommandError(std::string("invalid ") + key);
    return value.get<int64_t>();
}

}  // namespace

// Shared between the plugin and its workers. The settings are written in initialize and read
// without a lock afterwards, so they must not change once commands run.
struct UpdaterPlugin::State {
    std::filesystem::path installFolder;
    std::string endpoint;
    std::string publicKey;
    std::string certificateAuthority;
    std::string currentVersion;
    std::string userAgent;

    // Guards nextRid, updates and downloads.
    std::mutex mutex;
    // One counter numbers both maps, so an update and a download never share a number: a check
    // that returns 1 is followed by a download that returns 2.
    int64_t nextRid = 1;
    std::map<int64_t, ReleaseDescription> updates;
    // Shared pointers let install take an archive out under the lock without copying its bytes.
    std::map<int64_t, std::shared_ptr<const std::string>> downloads;
    // Held during a whole installation. It is separate from mutex so that checks and downloads can
    // go on meanwhile.
    std::mutex installing;

    HttpResponse get(const std::string& url, std::vector<std::string> headers) const {
        return httpGet(HttpRequest{url, std::move(headers), userAgent, certificateAuthority});
    }
};

UpdaterPlugin::UpdaterPlugin(std::filesystem::path installFolder) : state_(std::make_shared<State>()) {
    state_->installFolder = std::move(installFolder);
}

// Gives up only the plugin's share of the state; a worker still running keeps it alive through its
// own.
UpdaterPlugin::~UpdaterPlugin() = default;

void UpdaterPlugin::initialize(Application& app) {
    const context::AppConfig& config = app.context().config;
    const Json* entry = config.pluginEntry("updater");
    if (entry == nullptr || !entry->is_object()) throw std::runtime_error("the updater has no configuration");
    const Json& endpoints = entry->value("endpoints", Json::array());
    if (!endpoints.is_array() || endpoints.empty() || !endpoints.front().is_string()) {
        throw std::runtime_error("the updater needs one endpoint");
    }
    // Only the first endpoint is used; further entries are ignored.
    state_->endpoint = endpoints.front().get<std::string>();
    state_->publicKey = entry->value("pubkey", "");
    state_->certificateAuthority = entry->value("certificateAuthority", "");
    state_->currentVersion = config.version;
    state_->userAgent = "qor-updater/" + config.version;
}

void UpdaterPlugin::addCommands(CommandRegistry& commands) {
    commands.add("plugin:updater|check", [state = state_](const CommandCall& call) {
        std::thread([state, reply = call.reply] {
            try {
                const HttpResponse response = state->get(state->endpoint, {"Accept: application/json"});
                // Must precede the general test, which also accepts 204: that status has no body
                // to parse and means there is no update.
                if (response.status == 204) return reply->resolve(nullptr);
                if (!successful(response.status)) {
                    throw CommandError("update endpoint did not respond with a successful status code");
                }
                ReleaseDescription release = parseReleaseDescription(response.body);
                const auto current = parseSemVer(state->currentVersion);
                // With 1.4.0 running, a release 1.4.1 goes on, while 1.4.0 or 1.3.9 answers null.
                // A current version that cannot be parsed also answers null.
                if (!current || compareSemVer(release.version, *current) <= 0) return reply->resolve(nullptr);
                Json update = Json::object();
                {
                    const std::lock_guard<std::mutex> lock(state->mutex);
                    // The same number becomes the map key below, where the counter advances; the
                    // lock spans both so no other worker can take it in between.
                    update["rid"] = state->nextRid;
                    update["currentVersion"] = state->currentVersion;
                    update["version"] = release.version.text();
                    update["date"] = release.pubDate ? Json(*release.pubDate) : Json();
                    update["body"] = release.notes;
                    update["rawJson"] = release.raw;
                    // The release is moved last because the lines above still read it.
                    state->updates.emplace(state->nextRid++, std::move(release));
                }
                log(LogLevel::Info, kTarget, "update " + update["version"].get<std::string>() + " found");
                reply->resolve(update);
            } catch (const std::exception& error) {
                // Exceptions have to be caught inside the worker, since one leaving a thread's
                // function would terminate the program.
                log(LogLevel::Warn, kTarget, std::string("update check failed: ") + error.what());
                reply->reject(error.what());
            }
        }).detach();
    });

    commands.add("plugin:updater|download", [state = state_](const CommandCall& call) {
        const int64_t rid = resourceId(call.args, "rid");
        std::string url;
        {
            // The lookup runs before the thread starts, so an unknown number is rejected through
            // dispatch. Copying the address out frees the lock before the slow transfer.
            const std::lock_guard<std::mutex> lock(state->mutex);
            const auto update = state->updates.find(rid);
            if (update == state->updates.end()) throw CommandError("unknown update");
            url = update->second.url;
        }
        std::thread([state, url, reply = call.reply] {
            try {
                HttpResponse response = state->get(url, {"Accept: application/octet-stream"});
                if (!successful(response.status)) {
                    throw CommandError("Download request failed with status: " + std::to_string(response.status));
                }
                // Taken only after the transfer, so other commands are not held up by it.
                const std::lock_guard<std::mutex> lock(state->mutex);
                const int64_t bytesRid = state->nextRid++;
                state->downloads.emplace(bytesRid, std::make_shared<const std::string>(std::move(response.body)));
                reply->resolve(bytesRid);
            } catch (const std::exception& error) {
                reply->reject(error.what());
            }
        }).detach();
    });

    commands.add("plugin:updater|install", [state = state_](const CommandCall& call) {
        const int64_t updateRid = resourceId(call.args, "updateRid");
        const int64_t bytesRid = resourceId(call.args, "bytesRid");
        std::string signature;
        std::shared_ptr<const std::string> bytes;
        {
            const std::lock_guard<std::mutex> lock(state->mutex);
            const auto update = state->updates.find(updateRid);
            const auto download = state->downloads.find(bytesRid);
            if (update == state->updates.end() || download == state->downloads.end()) {
                throw CommandError("unknown update or download");
            }
            signature = update->second.signature;
            // The worker's own share keeps the archive valid without the lock.
            bytes = download->second;
        }
        std::thread([state, signature, bytes, reply = call.reply] {
            // Does not wait: a second install started while one is running is rejected at once,
            // not queued.
            const std::unique_lock<std::mutex> one(state->installing, std::try_to_lock);
            try {
                if (!one.owns_lock()) throw CommandError("another update is being installed");
                // Throws on a bad signature, so it must stay ahead of the unpacking; both calls
                // get the same bytes in memory.
                verifyMinisign(state->publicKey, signature, bytesOf(*bytes));
                installArchive(bytesOf(*bytes), state->installFolder);
                log(LogLevel::Info, kTarget, "update installed into " + state->installFolder.string());
                reply->resolve(nullptr);
            } catch (const std::exception& error) {
                log(LogLevel::Warn, kTarget, std::string("update not installed: ") + error.what());
                reply->reject(error.what());
            }
        }).detach();
    });
}

}  // namespace qor::shell
