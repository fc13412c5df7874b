/*
 * Tests how commands from a page are dispatched and which addresses count as the program's own.
 * The dispatch tests register small handlers, send calls built by callFrom through the built-in
 * grants and read what the reply callback stored in an Outcome. The address test runs a table
 * through the origin checks and then tries the URL builder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "context/grants/GrantTable.h"
#include "shell/app/PageOrigin.h"
#include "shell/bridge/CommandRegistry.h"

namespace qor::shell {
namespace {

// ok stays empty until a reply arrives, which tells no answer apart from a refusal. text holds
// JSON, so an error message keeps its quotes.
struct Outcome {
    std::optional<bool> ok;
    std::string text;
};

// The reply writes into outcome by reference, so outcome must outlive the call and every copy of
// its reply.
CommandCall callFrom(const std::string& window, const std::string& command, Outcome& outcome) {
    CommandCall call;
    call.command = command;
    call.window = window;
    call.reply = std::make_shared<CommandReply>([&outcome](bool ok, std::string text) {
        outcome.ok = ok;
        outcome.text = std::move(text);
    });
    return call;
}

TEST(CommandBridge, UnknownThenUngrantedCommandsAreRefusedWithTheirMessages) {
    CommandRegistry commands;
    int runs = 0;
    const auto handler = [&runs](const CommandCall& call) {
        ++runs;
        call.reply->resolve(Json{{"window", call.window}});
    };
    commands.add("plugin:window|get_all_windows", handler);
    commands.add("plugin:log|log", handler);  // offered, but granted to nobody
    struct Case {
        const char* window;
        const char* command;
        bool ok;
        const char* text;
    };
    // A missing command is reported as not found whatever the window, so the lookup result wins
    // over the grant: other gets not found for foo|bar, but not allowed for a command that exists.
    const Case cases[] = {
        {"main", "plugin:window|get_all_windows", true, R"({"window":"main"})"},
        {"display", "plugin:window|get_all_windows", true, R"({"window":"display"})"},
        {"other", "plugin:window|get_all_windows", false,
         R"("Command plugin:window|get_all_windows not allowed by ACL")"},
        {"", "plugin:window|get_all_windows", false, R"("Command plugin:window|get_all_windows not allowed by ACL")"},
        {"main", "plugin:log|log", false, R"("Command plugin:log|log not allowed by ACL")"},
        {"main", "plugin:foo|bar", false, R"("Command plugin:foo|bar not found")"},
        {"other", "plugin:foo|bar", false, R"("Command plugin:foo|bar not found")"},
        // Granted, but this shell does not offer it.
        {"main", "plugin:menu|new", false, R"("Command plugin:menu|new not found")"},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        commands.dispatch(context::builtInGrants(), callFrom(c.window, c.command, outcome));
        // ASSERT rather than EXPECT, because the next line reads the optional and must not run
        // when it is empty.
        ASSERT_TRUE(outcome.ok.has_value()) << c.command;
        EXPECT_EQ(*outcome.ok, c.ok) << c.window << " " << c.command;
        EXPECT_EQ(outcome.text, c.text) << c.window << " " << c.command;
    }
    // Only the first two cases may reach the handler; a refused call that still ran it would raise
    // the count.
    EXPECT_EQ(runs, 2);
}

TEST(CommandBridge, HandlerFailuresAndDroppedRepliesReachThePageOnce) {
    CommandRegistry commands;
    commands.add("plugin:dialog|save", [](const CommandCall&) { throw CommandError("dialog failed"); });
    // Looking up the absent argument throws a JSON error, not a CommandError, and must be reported
    // as invalid arguments.
    commands.add("plugin:fs|write_file", [](const CommandCall& call) { static_cast<void>(call.args.at("missing")); });
    // Returns without replying. The call is a temporary that is gone after the dispatch statement,
    // so the dropped reply must have become a rejection by the time it is checked.
    commands.add("plugin:process|restart", [](const CommandCall&) {});
    // A second handler for the same name must be refused rather than replace the first.
    EXPECT_THROW(commands.add("plugin:dialog|save", [](const CommandCall&) {}), std::logic_error);

    Outcome failed;
    commands.dispatch(context::builtInGrants(), callFrom("main", "plugin:dialog|save", failed));
    EXPECT_EQ(failed.text, R"("dialog failed")");

    Outcome badArgs;
    commands.dispatch(context::builtInGrants(), callFrom("main", "plugin:fs|write_file", badArgs));
    EXPECT_FALSE(*badArgs.ok);
    EXPECT_TRUE(badArgs.text.starts_with(R"("invalid args for command plugin:fs|write_file)"));

    Outcome dropped;
    commands.dispatch(context::builtInGrants(), callFrom("main", "plugin:process|restart", dropped));
    EXPECT_FALSE(*dropped.ok);

    int deliveries = 0;
    CommandReply reply([&deliveries](bool, std::string) { ++deliveries; });
    reply.resolve(1);
    // The first answer wins: this late one must be ignored, leaving one delivery.
    reply.reject("late");
    EXPECT_EQ(deliveries, 1);
}

TEST(CommandBridge, OnlyThePageOriginAndItsBlobsAreOwnDocuments) {
    struct Case {
        const char* uri;
        bool pageOrigin;
        bool ownDocument;
    };
    // A matching prefix is not enough: localhostx and localhost.evil must fail although they start
    // with the right text. Blob addresses are judged by the origin inside them, and about:blank is
    // an own document without having the page origin.
    const Case cases[] = {
        {"qor://localhost", true, true},
        {"qor://localhost/", true, true},
        {"qor://localhost/display?x=1", true, true},
        {"qor://localhost.evil/", false, false},
        {"qor://localhostx", false, false},
        {"qor://other/", false, false},
        {"blob:qor://localhost/1234-5678", false, true},
        {"blob:https://example.org/1234", false, false},
        {"about:blank", false, true},
        {"https://example.org/", false, false},
        {"file:///etc/passwd", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPageOrigin(c.uri), c.pageOrigin) << c.uri;
        EXPECT_EQ(isOwnDocument(c.uri), c.ownDocument) << c.uri;
    }
    // One slash separates host and path, whether or not the given path starts with one.
    EXPECT_EQ(pageUrl("index.html"), "qor://localhost/index.html");
    EXPECT_EQ(pageUrl("/display"), "qor://localhost/display");
}

}  // namespace
}  // namespace qor::shell
