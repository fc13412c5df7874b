/*
 * Checks the configuration compiled into the build and the parser's reaction to broken text. The
 * first test pins concrete values, so it must change together with the built-in settings, the
 * grant list or the plugin entries. The other two feed parseAppConfig handwritten fragments or
 * edited copies of the built-in text and compare the exact error messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/ApplicationContext.h"
#include "context/config/AppConfigParse.h"
#include "context/config/BuiltInConfig.h"

namespace qor::context {
namespace {

TEST(ShellConfig, BuiltInConfigurationHoldsTheValuesOfThisBuild) {
    const ApplicationContext context = buildApplicationContext();
    const AppConfig& config = context.config;
    EXPECT_EQ(context.configFileName, "qor-shell.json");
    EXPECT_EQ(config.productName, "Brackora 3");
    EXPECT_EQ(config.version, "3.0.9");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(config.identifier.rfind("app.brackora.", 0), 0u);
    ASSERT_EQ(config.windows.size(), 1u);
    const WindowConfig& main = config.windows.front();
    EXPECT_EQ(main.label, "main");
    EXPECT_EQ(main.url, "index.html");
    EXPECT_EQ(main.title, "Brackora 3");
    EXPECT_EQ(main.width, 1280);
    EXPECT_EQ(main.height, 800);
    EXPECT_EQ(main.minWidth, 800);
    EXPECT_EQ(main.minHeight, 600);
    // The parser insists on the member being present, so an empty optional here means the built-in
    // text sets it to null.
    EXPECT_FALSE(config.contentSecurityPolicy.has_value());
    EXPECT_EQ(config.icons.front(), "icons/table_soccer/32x32.png");
    EXPECT_EQ(config.package.packageName, "qor-main-app-desktop");

    ASSERT_NE(config.pluginEntry("qor-desktop"), nullptr);
    EXPECT_EQ(*config.pluginEntry("qor-desktop"), Json::parse(R"({"sport":"table_soccer"})"));
    const Json* updater = config.pluginEntry("updater");
    // ASSERT ends the test at this point, which keeps the dereferences below from running on a
    // null pointer.
    ASSERT_NE(updater, nullptr);
    const std::string endpoint = updater->at("endpoints").at(0).get<std::string>();
    EXPECT_EQ(endpoint.rfind("https://", 0), 0u);
    EXPECT_TRUE(endpoint.ends_with("/production/table_soccer/latest.json"));
    EXPECT_EQ(updater->at("windows").at("installMode"), "passive");
    EXPECT_FALSE(updater->contains("certificateAuthority"));
    // The dialog group has a granted command but no configuration entry; the two are independent.
    EXPECT_EQ(config.pluginEntry("dialog"), nullptr);
    EXPECT_EQ(context.grants->size(), 105u);
    EXPECT_GT(context.webFiles->size(), 0u);
}

TEST(ShellConfig, MalformedConfigurationNamesTheSetting) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::string valid = std::string(builtInConfigText());
    // Settings are read in a fixed order and the first bad one throws, so each text is valid up to
    // the setting it tests. The window with only a label fails at url because label is read before
    // it.
    const Case cases[] = {
        {"{}", "missing setting productName"},
        {R"({"productName":1})", "setting productName must be a text"},
        {R"({"productName":"a","version":"1","identifier":"x","windows":{}})", "setting windows must be a list"},
        {R"({"productName":"a","version":"1","identifier":"x","windows":[{"label":"main"}]})",
         "missing setting windows.url"},
        {R"({"productName":"a","version":"1","identifier":"x",
             "windows":[{"label":"m","url":"u","title":"t","width":0,"height":1,"minWidth":1,"minHeight":1}]})",
         "setting windows.width must be a positive whole number"},
    };
    for (const Case& c : cases) {
        try {
            parseAppConfig(c.text);
            // Reached only when the parse did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
    // Shows that the unmodified text parses.
    EXPECT_NO_THROW(parseAppConfig(valid));
}

TEST(ShellConfig, PluginEntryWithATwiceNamedMemberBecomesInvalid) {
    std::string text(builtInConfigText());
    // The search is textual, so this must match the built-in text down to its spacing. The
    // assertion below stops the test if it does not.
    const std::string entry = R"("qor-desktop": {"sport":"table_soccer"})";
    const auto at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, entry.size(), R"("qor-desktop": {"sport":"table_soccer","sport":"petanque"})");
    const AppConfig config = parseAppConfig(text);
    ASSERT_NE(config.pluginEntry("qor-desktop"), nullptr);
    EXPECT_TRUE(config.pluginEntry("qor-desktop")->is_null());
    // Only the entry with the repeat is nulled; its neighbours keep their values.
    EXPECT_TRUE(config.pluginEntry("updater")->is_object());

    std::string top(builtInConfigText());
    // Puts a second "version" right after the opening brace. The repeat sits in the outermost
    // object, whose path is empty, hence "(top level)" in the message.
    top.insert(top.find('{') + 1, R"("version":"1.0.0",)");
    try {
        parseAppConfig(top);
        ADD_FAILURE();
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), "duplicate member in setting (top level)");
    }
}

}  // namespace
}  // namespace qor::context
