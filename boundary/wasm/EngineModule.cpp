// The engine as the web page loads it: one module instance per page, whose
// engine objects share one scheduler, random source and lock table. Every
// call takes and gives JSON text; no exception leaves the module.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "boundary/binding/EngineSession.h"
#include "boundary/binding/HelperCalls.h"
#include "boundary/wasm/HostServices.h"
#include "boundary/wasm/JsScheduler.h"
#include "engine/json/JsonText.h"
#include "engine/log/LoggerFactory.h"

namespace qor::wasm {

namespace {

using emscripten::val;

// Stays null until installHost succeeds and is not reset afterwards. Calls that must answer go
// through requirePage, which throws while it is null; those with nothing to answer return quietly
// instead.
std::unique_ptr<HostServices> page;

class PageNotReadyError : public std::runtime_error {
public:
    PageNotReadyError() : std::runtime_error("The engine module has no host yet") {}
};

HostServices& requirePage() {
    if (!page) throw PageNotReadyError();
    return *page;
}

// An answer that may come while the call runs or after it returned.
struct PendingAnswer {
    explicit PendingAnswer(val later) : callback(std::move(later)) {}
    val callback;
    // Decides which way an answer goes: false stores it in now as the return value, true sends it
    // to the callback.
    bool returned = false;
    std::optional<std::string> now;
};

// Runs the call with its parsed arguments: gives the answer when it came
// before the call returned (the posted tasks run first), else "" and the
// callback gets it when it comes.
template <class Run>
std::string answerOrLater(const std::string& argumentsText, const val& callback, Run run) {
    // Shared because done may be kept and called long after this function has returned, when its
    // local variables are gone.
    auto pending = std::make_shared<PendingAnswer>(callback);
    const binding::Done done = [pending](const std::string& text) {
        if (pending->returned) {
            pending->callback(text);
        } else {
            pending->now = text;
        }
    };
    try {
        // Empty text counts as an empty argument list, so a call without arguments need not pass
        // "[]".
        const Json arguments = argumentsText.empty() ? Json::array() : parseJson(argumentsText);
        // Lives only inside the try block, so it is gone before returned is set below. Answers
        // from tasks that run as it ends therefore still become the return value.
        PageEntry entry(requirePage().scheduler);
        run(arguments, done);
    } catch (...) {
        // An answer that already came is kept, even if the call throws afterwards. Otherwise the
        // exception becomes the answer, so it does not reach the page as a C++ exception.
        if (!pending->now) pending->now = binding::failureText(std::current_exception());
    }
    // Must come after the entry has ended and any failure is stored. Set earlier, an answer
    // already available would go to the callback while the caller got an empty string.
    pending->returned = true;
    return pending->now.value_or("");
}

}  // namespace

// One open tournament's engine objects.
class WebSession {
public:
    // A failure here, from a missing host to options that can't be parsed, is kept as text rather
    // than thrown. The page gets an object either way and has to read openError before using it;
    // session_ stays null after a failure, and later calls answer with an error.
    WebSession(const std::string& tournamentId, bool streamsEnabled, const std::string& optionsText, val now)
        : clock_(std::move(now)) {
        try {
            HostServices& services = requirePage();
            PageEntry entry(services.scheduler);
            session_ = std::make_unique<binding::EngineSession>(services.pageServices(), TournamentId(tournamentId),
                                                                streamsEnabled, parseJson(optionsText), clock_);
        } catch (...) {
            openError_ = binding::failureText(std::current_exception());
        }
    }

    std::string openError() const { return openError_; }

    std::string call(const std::string& target, const std::string& name, const std::string& argumentsText,
                     val callback) {
        // Capturing target and name by reference works because answerOrLater runs this lambda
        // before it returns. Only done may be kept for later. An unknown target throws, and the
        // caller receives that as a failure answer.
        return answerOrLater(argumentsText, callback, [this, &target, &name](const Json& arguments, binding::Done done) {
            binding::EngineSession& session = requireSession();
            if (target == "persistence") return session.persistence(name, arguments, done);
            if (target == "reader") return session.reader(name, arguments, done);
            if (target == "statistics") return session.statistics(name, arguments, done);
            if (target == "seeding") return session.seeding(name, arguments, done);
            throw binding::CallError("Unknown call target " + target);
        });
    }

    std::string manage(const std::string& tournamentId, const std::string& name, const std::string& argumentsText,
                       val callback) {
        return answerOrLater(argumentsText, callback,
                             [this, &tournamentId, &name](const Json& arguments, binding::Done done) {
                                 requireSession().manager(tournamentId, name, arguments, done);
                             });
    }

    // Returns the subscription number that unsubscribe takes. On failure the listener receives the
    // failure text, before this returns 0, so a listener must be ready for a failure as well as
    // for events.
    int subscribe(const std::string& name, const std::string& argumentsText, val listener) {
        const binding::Done tell = [listener](const std::string& text) { listener(text); };
        try {
            const Json arguments = argumentsText.empty() ? Json::array() : parseJson(argumentsText);
            PageEntry entry(requirePage().scheduler);
            return requireSession().subscribe(name, arguments, tell);
        } catch (...) {
            tell(binding::failureText(std::current_exception()));
            return 0;
        }
    }

    void unsubscribe(int subscription) {
        // With no session or no host there can be nothing to end, so the call does nothing instead
        // of failing.
        if (!session_ || !page) return;
        PageEntry entry(page->scheduler);
        session_->unsubscribe(subscription);
    }

    // Closes the engine objects but keeps session_ set; they are freed when the WebSession itself
    // is destroyed.
    void close() {
        if (!session_ || !page) return;
        PageEntry entry(page->scheduler);
        session_->close();
    }

private:
    binding::EngineSession& requireSession() {
        if (!session_) throw std::runtime_error("The tournament's engine objects could not be made");
        return *session_;
    }

    // Declared before session_, which is given this clock, so the clock is built first and
    // destroyed last.
    HostClock clock_;
    std::unique_ptr<binding::EngineSession> session_;
    std::string openError_;
};

// The host: setTimer(id, ms), clearTimer(id), randomBytes(count) giving a
// Uint8Array, and log(recordText). Installed once per page.
std::string installHost(val host) {
    try {
        // A second call keeps the first host, ignores the new one and still answers with success.
        if (!page) page = std::make_unique<HostServices>(std::move(host));
        return binding::answerText(nullptr);
    } catch (...) {
        return binding::failureText(std::current_exception());
    }
}

// Called by the page when a timer set through the host runs out. The id is a double because
// JavaScript numbers arrive that way. Before a host is installed it is ignored.
void fireTimer(double id) {
    if (!page) return;
    PageEntry entry(page->scheduler);
    page->scheduler.fire(static_cast<TimerId>(id));
}

std::string helperLater(const std::string& name, const std::string& argumentsText, val later) {
    return answerOrLater(argumentsText, later, [&name](const Json& arguments, binding::Done done) {
        binding::PageServices services = requirePage().pageServices();
        binding::runCall(binding::helperCalls(), services, name, arguments, done);
    });
}

// Passes null where a callback belongs, so it suits only helpers that answer before the call
// returns. Those that answer later need helperLater.
std::string helper(const std::string& name, const std::string& argumentsText) {
    return helperLater(name, argumentsText, val::null());
}

}  // namespace qor::wasm

EMSCRIPTEN_BINDINGS(qor_engine_module) {
    using namespace emscripten;
    using qor::wasm::WebSession;
    // Objects the page creates from this class live in the module's memory until the page calls
    // delete on them; calling close alone does not free them.
    class_<WebSession>("EngineSession")
        .constructor<std::string, bool, std::string, val>()
        .function("openError", &WebSession::openError)
        .function("call", &WebSession::call)
        .function("manage", &WebSession::manage)
        .function("subscribe", &WebSession::subscribe)
        .function("unsubscribe", &WebSession::unsubscribe)
        .function("close", &WebSession::close);
    function("installHost", &qor::wasm::installHost);
    function("fireTimer", &qor::wasm::fireTimer);
    function("helper", &qor::wasm::helper);
    function("helperLater", &qor::wasm::helperLater);
}
