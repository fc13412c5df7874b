/*
 * Follows a request through asset serving: the URI is reduced to a decoded path, the path is
 * expanded into candidate keys, and the first key present in the table supplies the body. The
 * media type is derived from the requested path and the content. The early tests check these steps
 * one by one; the last two run them together through AssetServer, once with the fixture table and
 * once with a table that lacks the fallback page.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/files/AssetServer.h"
#include "context/files/MediaType.h"
#include "context/files/RequestPath.h"
#include "context/tests/FixtureWebFiles.h"

namespace qor::context {
namespace {

using namespace std::string_literals;

TEST(Serving, RequestPathIsCutDecodedAndTriedInOrder) {
    struct Case {
        const char* uri;
        const char* path;
    };
    // Query and fragment are cut, and one trailing slash is dropped, so "/list//" keeps its first.
    // Percent escapes are decoded to bytes before invalid UTF-8 is replaced: %FF becomes EF BF BD.
    // Malformed escapes such as "%4" stay as written. The "/bad" literal is split because the "b"
    // of "byte" would otherwise be read as another digit of the hex escape.
    const Case cases[] = {
        {"qor://localhost/", ""},
        {"qor://localhost", ""},
        {"qor://localhost/i18n/shared/en.json?v=9", "/i18n/shared/en.json"},
        {"qor://localhost/display#top", "/display"},
        {"qor://localhost/list/", "/list"},
        {"qor://localhost/list//", "/list/"},
        {"/img/drop%2Esvg", "/img/drop.svg"},
        {"/a%20b", "/a b"},
        {"/%C3%A9t%C3%A9", "/\xC3\xA9t\xC3\xA9"},
        {"/bad%FFbyte",
         "/bad\xEF\xBF\xBD"
         "byte"},
        {"/cut%E2%82", "/cut\xEF\xBF\xBD"},
        {"/half%4", "/half%4"},
        {"/not%zzhex", "/not%zzhex"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodedRequestPath(c.uri), c.path) << c.uri;

    // Order matters: the exact key wins over the ".html" file, that over the folder's index, and
    // the host page comes last.
    const std::vector<std::string> expected{"/display", "/display.html", "/display/index.html", "/index.html"};
    EXPECT_EQ(lookupKeys("/display"), expected);
    EXPECT_EQ(lookupKeys("").front(), "/index.html");
    // A missing leading slash is added, since table keys begin with one.
    EXPECT_EQ(lookupKeys("display").front(), "/display");
}

TEST(Serving, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::string r = "\xEF\xBF\xBD";
    // One replacement stands for a truncated but so far valid sequence, so E2 82 gives one. Bytes
    // that cannot continue a valid sequence are replaced singly: C0 AF gives two, and the encoded
    // surrogate ED A0 80 gives three.
    const Case cases[] = {
        {"plain", "plain"}, {"\xC3\xA9", "\xC3\xA9"}, {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\x80", r},        {"\xC0\xAF", r + r},      {"\xED\xA0\x80", r + r + r},
        {"\xE2\x82", r},    {"\xE2\x82x", r + "x"},   {"\xF5", r},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Lossy(c.bytes), c.text);
}

TEST(Serving, MediaTypeFromContentThenExtension) {
    struct Case {
        const char* path;
        std::string content;
        const char* type;
    };
    // A recognized signature beats the extension, so PNG bytes in "/a.bin" are image/png;
    // "/img/x.svg" is the exception, where the extension wins. Without a signature the extension
    // decides, case-sensitively, and an unknown or absent one gives text/html. The s suffix keeps
    // the zero bytes in the icon and WebP samples, which a plain literal would end at.
    const Case cases[] = {
        {"/a.png", "\x89PNG\r\n\x1a\nxxxx"s, "image/png"},
        {"/a.bin", "\x89PNG\r\n\x1a\nxxxx"s, "image/png"},
        {"/a.jpg", "\xff\xd8\xff\xe0xx"s, "image/jpeg"},
        {"/a.webp", "RIFF\x10\x00\x00\x00WEBPVP8 "s, "image/webp"},
        {"/favicon.ico", "\x00\x00\x01\x00\x01\x00"s, "image/vnd.microsoft.icon"},
        {"/media/f.woff", "wOFFxxxx"s, "font/woff"},
        {"/media/f.woff2", "wOF2xxxx"s, "font/woff2"},
        {"/img/x.svg", "\x89PNG\r\n\x1a\n"s, "image/svg+xml"},
        {"/s.css", "body{}", "text/css"},
        {"/s.less", "", "text/css"},
        {"/s.sass", "", "text/css"},
        {"/s.styl", "", "text/css"},
        {"/d.csv", "a,b", "text/csv"},
        {"/index.html", "<!doctype html>", "text/html"},
        {"/i.ico", "not an icon", "image/vnd.microsoft.icon"},
        {"/m.js", "x", "text/javascript"},
        {"/m.mjs", "x", "text/javascript"},
        {"/c.json", "{}", "application/json"},
        {"/c.jsonld", "{}", "application/ld+json"},
        {"/v.mp4", "", "video/mp4"},
        {"/b.bin", "x", "application/octet-stream"},
        {"/r.rtf", "{\\rtf", "application/rtf"},
        {"/t.txt", "x", "text/plain"},
        {"/manifest.webmanifest", "{}", "text/html"},
        {"/emit-configs.mts", "x", "text/html"},
        {"/_headers", "x", "text/html"},
        {"/display", "<!doctype html>", "text/html"},
        {"", "<!doctype html>", "text/html"},
        {"/upper.CSS", "x", "text/html"},
    };
    for (const Case& c : cases) EXPECT_EQ(mediaTypeFor(c.path, c.content), c.type) << c.path;
}

TEST(Serving, AnswersFromTheTableWithTheHostPageAsFallback) {
    const AssetServer server(fixtureWebFiles(), "qor://localhost");
    const std::string host = "<!doctype html><title>host</title>";
    struct Case {
        const char* uri;
        std::string body;
        const char* type;
    };
    // Unknown paths get the host page with status 200 rather than an error. In the last case the
    // body is the host page but the type is application/json, because the type follows the
    // requested path, not the key that was found.
    const Case cases[] = {
        {"qor://localhost/", host, "text/html"},
        {"qor://localhost", host, "text/html"},
        {"qor://localhost/display", host, "text/html"},
        {"qor://localhost/list", host, "text/html"},
        {"qor://localhost/abc-123", host, "text/html"},
        {"qor://localhost/i18n/shared/en.json?v=9", R"({"hello":"Hello"})", "application/json"},
        {"qor://localhost/img/drop%2Esvg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "image/svg+xml"},
        {"qor://localhost/media/font.woff2", "wOF2\x00\x01\x00\x00rest-of-font"s, "font/woff2"},
        {"qor://localhost/img/logo.png", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s, "image/png"},
        {"qor://localhost/about", "<p>about</p>", "text/html"},
        {"qor://localhost/docs/", "<p>docs</p>", "text/html"},
        {"qor://localhost/styles.css", "/* styles */", "text/css"},
        {"qor://localhost/shared-assets/9/app-configurations/unknown/qor-app-config.json", host, "application/json"},
    };
    for (const Case& c : cases) {
        const auto response = server.answer(c.uri);
        // Must stop the test on failure, as the checks below dereference the response.
        ASSERT_TRUE(response.has_value()) << c.uri;
        EXPECT_EQ(response->status, 200) << c.uri;
        EXPECT_EQ(response->body, c.body) << c.uri;
        EXPECT_EQ(response->contentType, c.type) << c.uri;
        EXPECT_EQ(response->allowOrigin, "qor://localhost") << c.uri;
    }
}

TEST(Serving, NoAnswerWithoutHostPage) {
    static const unsigned char blob[] = {0};
    // The sole key matches none of the candidates for "/missing", which end with "/index.html", so
    // even the fallback fails and there is no answer.
    const EmbeddedEntry slots[] = {{"/other.js", 0, 0}};
    const std::uint32_t seeds[] = {0};
    const EmbeddedFileTable table(slots, seeds, blob);
    EXPECT_FALSE(AssetServer(table, "qor://localhost").answer("qor://localhost/missing").has_value());
}

}  // namespace
}  // namespace qor::context
