/*
 * Pins down what the built-in grant table permits: which window labels may call a command, and
 * which URLs a command accepts. The two questions go through separate calls, allows() and
 * urlInScope(), so a granted command may still refuse a URL. The last test exercises matchesGlob()
 * directly, without the table.
 */
#include <gtest/gtest.h>

#include "context/grants/GlobPattern.h"
#include "context/grants/GrantTable.h"

namespace qor::context {
namespace {

TEST(Grants, EveryCommandTheWebApplicationCallsIsGrantedToMainAndDisplayOnly) {
    const GrantTable& grants = builtInGrants();
    // The total catches grants added or dropped outside the commands listed here, so a deliberate
    // change to the table has to change this number too.
    EXPECT_EQ(grants.size(), 105u);
    const char* called[] = {"plugin:dialog|save",
                            "plugin:fs|write_file",
                            "plugin:opener|open_url",
                            "plugin:window|get_all_windows",
                            "plugin:window|set_focus",
                            "plugin:updater|check",
                            "plugin:webview|create_webview_window",
                            "plugin:updater|download",
                            "plugin:updater|install",
                            "plugin:process|restart"};
    for (const char* command : called) {
        EXPECT_TRUE(grants.allows(command, "main")) << command;
        EXPECT_TRUE(grants.allows(command, "display")) << command;
        EXPECT_FALSE(grants.allows(command, "other")) << command;
        EXPECT_FALSE(grants.allows(command, "")) << command;
        // A label that merely starts with a granted one must fail.
        EXPECT_FALSE(grants.allows(command, "mainx")) << command;
    }
    EXPECT_FALSE(grants.allows("plugin:log|log", "main"));
    EXPECT_FALSE(grants.allows("plugin:fs|read_file", "main"));
    EXPECT_FALSE(grants.allows("plugin:updater|check ", "main"));
    EXPECT_TRUE(grants.allows("plugin:menu|set_as_help_menu_for_nsapp", "display"));
}

TEST(Grants, OpenerScopeTakesFourSchemes) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The last three cases show that the scheme is compared case-sensitively, that a bare "https:"
    // is not enough, and that matching starts at the first character, so a leading space fails.
    const Case cases[] = {
        {"https://example.org/docs", true},
        {"http://example.org", true},
        {"mailto:a@b.c", true},
        {"tel:+49301234", true},
        {"file:///etc/passwd", false},
        {"ftp://host/file", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.org", false},
        {"https:", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(builtInGrants().urlInScope("plugin:opener|open_url", c.url), c.allowed) << c.url;
    }
    // This command is granted to "main", yet no URL scope comes with it.
    EXPECT_FALSE(builtInGrants().urlInScope("plugin:dialog|save", "https://example.org"));
}

TEST(Grants, GlobPatternsMatchWholeText) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // A star may stand for nothing, as in "a*c" on "ac". In "a*b*c" on "aXbYbZc" the first star
    // can take "X" and the second "YbZ".
    const Case cases[] = {
        {"main", "main", true}, {"main", "main2", false}, {"*", "", true},         {"a*", "abc", true},
        {"*c", "abc", true},    {"a*c", "ac", true},      {"a*c", "abd", false},   {"a*b*c", "aXbYbZc", true},
        {"", "", true},         {"", "a", false},         {"tel:*", "tel:", true}, {"tel:*", "te", false},
    };
    for (const Case& c : cases) EXPECT_EQ(matchesGlob(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
}

}  // namespace
}  // namespace qor::context
