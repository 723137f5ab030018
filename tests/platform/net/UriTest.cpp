#include "platform/net/Uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Uri;
using platform::UriFormatException;

namespace {

struct ParseCase {
    std::string text;
    std::string absolute;
    std::string scheme;
    std::string host;
    int port;
    std::string path;
    std::string query;
    std::string fragment;
    std::string lastSegment;
};

}  // namespace

TEST(UriTest, ParsesAbsoluteAddressesIntoCanonicalParts) {
    const std::vector<ParseCase> cases = {
        {"HTTP://Example.COM", "http://example.com/", "http", "example.com", 80, "/", "", "", ""},
        {"https://cdn.test:8443/games/puzzle.zip?v=3&x=1#top", "https://cdn.test:8443/games/puzzle.zip?v=3&x=1#top",
         "https", "cdn.test", 8443, "/games/puzzle.zip", "?v=3&x=1", "#top", "puzzle.zip"},
        {"https://host:443/a/", "https://host/a/", "https", "host", 443, "/a/", "", "", ""},
        {"http://host:80", "http://host/", "http", "host", 80, "/", "", "", ""},
        {"http://host:/x", "http://host/x", "http", "host", 80, "/x", "", "", "x"},
        {"http://host/a b/ü.png", "http://host/a%20b/%C3%BC.png", "http", "host", 80, "/a%20b/%C3%BC.png", "", "",
         "%C3%BC.png"},
        {"http://host/%7e%2f.zip", "http://host/%7E%2F.zip", "http", "host", 80, "/%7E%2F.zip", "", "", "%7E%2F.zip"},
        {"http://host/100%", "http://host/100%25", "http", "host", 80, "/100%25", "", "", "100%25"},
        {"http://host/a/./b/../c", "http://host/a/c", "http", "host", 80, "/a/c", "", "", "c"},
        {"http://host/a/..", "http://host/", "http", "host", 80, "/", "", "", ""},
        {"http://host/.well-known/a..b/c.", "http://host/.well-known/a..b/c.", "http", "host", 80,
         "/.well-known/a..b/c.", "", "", "c."},
        {"http://host/../../etc/passwd", "http://host/etc/passwd", "http", "host", 80, "/etc/passwd", "", "",
         "passwd"},
        {"http://host/dir\\evil.zip", "http://host/dir/evil.zip", "http", "host", 80, "/dir/evil.zip", "", "",
         "evil.zip"},
        {"http://host?q=a b", "http://host/?q=a%20b", "http", "host", 80, "/", "?q=a%20b", "", ""},
        {"http://[::1]:8080/ping", "http://[::1]:8080/ping", "http", "[::1]", 8080, "/ping", "", "", "ping"},
        {"  http://127.0.0.1:9000/ping  ", "http://127.0.0.1:9000/ping", "http", "127.0.0.1", 9000, "/ping", "", "",
         "ping"},
        {"about:blank", "about:blank", "about", "", -1, "blank", "", "", "blank"},
        {"ftp://files.test/pub/x.txt", "ftp://files.test/pub/x.txt", "ftp", "files.test", 21, "/pub/x.txt", "", "",
         "x.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Uri uri(c.text);
        EXPECT_EQ(uri.AbsoluteUri(), c.absolute);
        EXPECT_EQ(uri.Scheme(), c.scheme);
        EXPECT_EQ(uri.Host(), c.host);
        EXPECT_EQ(uri.Port(), c.port);
        EXPECT_EQ(uri.AbsolutePath(), c.path);
        EXPECT_EQ(uri.Query(), c.query);
        EXPECT_EQ(uri.Fragment(), c.fragment);
        EXPECT_EQ(uri.LastSegment(), c.lastSegment);
        EXPECT_EQ(Uri(uri.AbsoluteUri()), uri) << "the canonical text reads back as itself";
    }
}

TEST(UriTest, AuthorityKeepsOnlyAPortThatIsNotTheDefault) {
    EXPECT_EQ(Uri("https://api.test:8443/v1").Authority(), "api.test:8443");
    EXPECT_FALSE(Uri("https://api.test:8443/v1").IsDefaultPort());
    EXPECT_EQ(Uri("https://api.test:443/v1").Authority(), "api.test");
    EXPECT_TRUE(Uri("https://api.test/v1").IsDefaultPort());
    EXPECT_EQ(Uri("http://user:pw@host/").UserInfo(), "user:pw");
    EXPECT_EQ(Uri("http://user:pw@host/").AbsoluteUri(), "http://user:pw@host/");
    EXPECT_EQ(Uri("http://host/a?b#c").PathAndQuery(), "/a?b");
}

TEST(UriTest, RefusesTextsThatAreNoAbsoluteAddress) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Invalid URI: The format of the URI could not be determined."},
        {"catalog?page=1", "Invalid URI: The format of the URI could not be determined."},
        {"/relative/path", "Invalid URI: The format of the URI could not be determined."},
        {"1http://host/", "Invalid URI: The format of the URI could not be determined."},
        {"ht tp://host/", "Invalid URI: The format of the URI could not be determined."},
        {"about:", "Invalid URI: The format of the URI could not be determined."},
        {"http://", "Invalid URI: The hostname could not be parsed."},
        {"http://ho st/", "Invalid URI: The hostname could not be parsed."},
        {"http://ho\r\nst/", "Invalid URI: The hostname could not be parsed."},
        {"http://[::1/", "Invalid URI: The hostname could not be parsed."},
        {"http://host:99999/", "Invalid URI: Invalid port specified."},
        {"http://host:12ab/", "Invalid URI: Invalid port specified."},
        {"http://host:-1/", "Invalid URI: Invalid port specified."},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Uri::TryCreate(text).has_value());
        try {
            Uri{text};
            ADD_FAILURE() << "no error";
        } catch (const UriFormatException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST(UriTest, EscapesControlCharactersInsteadOfPassingThemOn) {
    const Uri uri("http://host/a\r\nb?c\td#e f");
    EXPECT_EQ(uri.AbsoluteUri(), "http://host/a%0D%0Ab?c%09d#e%20f");
    EXPECT_TRUE(uri.IsHttp());
    EXPECT_FALSE(Uri("about:blank").IsHttp());
}
