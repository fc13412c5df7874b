/*
 * Tests reading the desktop entry, the script that hands it to the page, and the rule for offering
 * updates. The first two compare plain inputs and outputs, while the last changes the process
 * environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/desktop/DesktopConfig.h"
#include "shell/desktop/DesktopGlobal.h"

namespace qor::shell {
namespace {

TEST(DesktopConfig, AcceptsAnObjectWithATextSportOrAOneTextArray) {
    struct Case {
        const char* entry;
        const char* sport;  // null: invalid
    };
    // Extra members are ignored and an empty text is valid, but the key is case-sensitive and an
    // array must hold exactly one text.
    const Case cases[] = {
        {R"({"sport":"table_soccer"})", "table_soccer"},
        {R"({"sport":"petanque","extra":1})", "petanque"},
        {R"(["table_soccer"])", "table_soccer"},
        {R"({"sport":""})", ""},
        {R"({"sport":5})", nullptr},
        {R"({"sport":null})", nullptr},
        {R"({})", nullptr},
        {R"({"Sport":"x"})", nullptr},
        {R"([])", nullptr},
        {R"(["a","b"])", nullptr},
        {R"([5])", nullptr},
        {R"("table_soccer")", nullptr},
        {R"(null)", nullptr},
        {R"(7)", nullptr},
    };
    for (const Case& c : cases) {
        const Json entry = Json::parse(c.entry);
        if (c.sport == nullptr) {
            EXPECT_THROW(readDesktopConfig(entry), InvalidDesktopConfig) << c.entry;
        } else {
            EXPECT_EQ(readDesktopConfig(entry).sport, c.sport) << c.entry;
        }
    }
}

TEST(DesktopConfig, StartupScriptIsTheFrozenCompactGlobal) {
    EXPECT_EQ(desktopStartupScript({"table_soccer"}, true),
              R"(window.__QOR_DESKTOP__ = Object.freeze({"sport":"table_soccer","updates":true});)");
    EXPECT_EQ(desktopStartupScript({"petanque"}, false),
              R"(window.__QOR_DESKTOP__ = Object.freeze({"sport":"petanque","updates":false});)");
    // The quote inside the value must come out escaped, or it would end the JSON text early.
    EXPECT_EQ(desktopStartupScript({"a\"</script>"}, false),
              R"(window.__QOR_DESKTOP__ = Object.freeze({"sport":"a\"</script>","updates":false});)");
}

TEST(DesktopConfig, UpdatesAreOfferedExactlyWithoutFlatpakId) {
    unsetenv("FLATPAK_ID");
    EXPECT_TRUE(updatesOffered());
    // An empty value still counts as set, so presence alone decides, not content.
    setenv("FLATPAK_ID", "", 1);
    EXPECT_FALSE(updatesOffered());
    setenv("FLATPAK_ID", "app.brackora.brackora-3", 1);
    EXPECT_FALSE(updatesOffered());
    // The environment belongs to the whole process, so the variable is removed again for tests
    // that run later.
    unsetenv("FLATPAK_ID");
}

}  // namespace
}  // namespace qor::shell
