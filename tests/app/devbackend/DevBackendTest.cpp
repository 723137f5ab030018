#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "app/devbackend/DevBackend.h"
#include "hub/core/CatalogJson.h"
#include "hub/catalog/HubCatalogDTO.h"
#include "hub/catalog/HubCategoryDTO.h"
#include "platform/core/Exception.h"
#include "tests/app/devbackend/ContentFolder.h"
#include "tests/app/devbackend/HttpProbe.h"

using devbackendtest::BodyOf;
using devbackendtest::ContentFolder;
using devbackendtest::RawGet;
using hub::BackendFault;
using hub::CatalogJson;
using hub::DevBackend;
using hub::DevBackendOptions;

namespace {

constexpr auto kRequestArrives = std::chrono::seconds(10);
constexpr const char* kPong = R"({"message":"pong"})";

class DevBackendTest : public ::testing::Test {
protected:
    DevBackendTest() {
        content.Write("catalog.json",
                      ContentFolder::Document({ContentFolder::Group("", "A", {"a1", "a2"}),
                                               ContentFolder::Group("", "B", {"b1"}),
                                               ContentFolder::Group("", "A", {"a3"})}));
        content.Write("categories.json",
                      ContentFolder::Document({ContentFolder::Group("puzzle", "Puzzle", {"p1", "p2", "p3"}),
                                               ContentFolder::Group("a b", "Spaced", {"s1"})}));
        content.Write("icons/a1.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        content.Write("web/game/index.html", "<html>game</html>");
        content.Write("static/catalog.json", R"({"data":[],"where":"${BASE}/x"})");
    }

    DevBackend& Started(DevBackendOptions options = {}) {
        options.contentFolder = content.Path();
        options.catalogPageSize = 2;
        options.categoryPageSize = 2;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        backend = std::make_unique<DevBackend>(std::move(options));
        backend->Start(0);
        client = std::make_unique<httplib::Client>("127.0.0.1", backend->Port());
        return *backend;
    }

    httplib::Result Get(const std::string& target) { return client->Get(target.c_str()); }

    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    ContentFolder content;
    std::unique_ptr<DevBackend> backend;
    std::unique_ptr<httplib::Client> client;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

std::string CatalogOutline(const std::string& body) {
    const auto page = CatalogJson::Parse<hub::HubCatalogDTO>(body);
    std::string text;
    for (const hub::CategoryDTO& group : *page->data) {
        text += (text.empty() ? "" : "|") + *group.name + ":";
        for (std::size_t i = 0; i < group.bundles->size(); ++i)
            text += (i ? "," : "") + *(*group.bundles)[i].id;
    }
    return text;
}

std::string CategoryOutline(const std::string& body) {
    const auto page = CatalogJson::Parse<hub::HubCategoryDTO>(body);
    std::string text;
    for (const hub::GameDataDTO& game : *page->data) text += (text.empty() ? "" : ",") + *game.id;
    return text;
}

}  // namespace

TEST_F(DevBackendTest, PingAnswersPong) {
    Started();
    const auto response = Get("/ping");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, kPong);
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/json; charset=utf-8");
}

TEST_F(DevBackendTest, CatalogPagesEndWithEmptyData) {
    DevBackend& server = Started();
    struct Case {
        std::string target;
        std::string outline;
    };
    const std::vector<Case> cases = {{"/catalog?page=1&test=B&pl=1", "A:a1,a2"},
                                     {"/catalog?page=2&test=B&pl=1", "B:b1|A:a3"},
                                     {"/catalog?page=3&test=B&pl=1", ""},
                                     {"/catalog?page=3&test=B&pl=1", ""}};
    std::vector<std::string> targets;
    for (const Case& c : cases) {
        const auto response = Get(c.target);
        ASSERT_TRUE(response) << c.target;
        EXPECT_EQ(response->status, 200) << c.target;
        EXPECT_EQ(CatalogOutline(response->body), c.outline) << c.target;
        targets.push_back(c.target);
    }
    EXPECT_EQ(server.Requests(), targets);

    const auto first = CatalogJson::Parse<hub::HubCatalogDTO>(Get("/catalog?page=1&pl=1")->body);
    const hub::GameDataDTO& game = (*(*first->data)[0].bundles)[0];
    EXPECT_EQ(game.gameUrl, server.Address() + "/games/a1.zip");
    EXPECT_EQ(game.img, server.Address() + "/icons/a1.png");
    EXPECT_EQ(server.Address(), "http://127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(DevBackendTest, CategoriesAndCategoryPages) {
    Started();
    const auto list = Get("/catalog/categories?pl=1");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_EQ(CatalogOutline(list->body), "Puzzle:p1,p2,p3|Spaced:s1");

    struct Case {
        std::string target;
        std::string outline;
    };
    for (const Case& c : {Case{"/catalog/category/puzzle?page=1&pl=1", "p1,p2"},
                          Case{"/catalog/category/puzzle?page=2&pl=1", "p3"},
                          Case{"/catalog/category/puzzle?page=3&pl=1", ""},
                          Case{"/catalog/category/a%20b?page=1&pl=1", "s1"}}) {
        const auto response = Get(c.target);
        ASSERT_TRUE(response) << c.target;
        EXPECT_EQ(response->status, 200) << c.target;
        EXPECT_EQ(CategoryOutline(response->body), c.outline) << c.target;
    }
    const auto unknown = Get("/catalog/category/nothing?page=1&pl=1");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_EQ(unknown->body, R"({"message":"Category not found"})");
}

TEST_F(DevBackendTest, PagesNeedAPageNumberFromOne) {
    Started();
    for (const char* target :
         {"/catalog", "/catalog?pl=1", "/catalog?page=0", "/catalog?page=-1", "/catalog?page=x",
          "/catalog?page=1.5", "/catalog?page=", "/catalog?page=99999999999",
          "/catalog/category/puzzle", "/catalog/category/puzzle?page=0&pl=1"}) {
        const auto response = Get(target);
        ASSERT_TRUE(response) << target;
        EXPECT_EQ(response->status, 400) << target;
        EXPECT_EQ(response->body, R"({"message":"Invalid page"})") << target;
    }
}

TEST_F(DevBackendTest, MissingDocumentsAnswerNotFound) {
    std::filesystem::remove(content.Path() / "catalog.json");
    std::filesystem::remove(content.Path() / "categories.json");
    Started();
    for (const char* target : {"/catalog?page=1", "/catalog/categories", "/catalog/category/puzzle?page=1"})
        EXPECT_EQ(Get(target)->status, 404) << target;
    EXPECT_EQ(Get("/ping")->status, 200);
}

TEST_F(DevBackendTest, ServesPlainFilesOfTheContentFolderOnly) {
    DevBackend& server = Started();
    std::ofstream(content.Outside() / "secret.txt") << "secret";

    const auto icon = Get("/icons/a1.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200);
    EXPECT_EQ(icon->body, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");

    EXPECT_EQ(Get("/web/game/")->body, "<html>game</html>");
    EXPECT_EQ(Get("/static/catalog.json")->body,
              R"({"data":[],"where":")" + server.Address() + R"(/x"})");
    EXPECT_EQ(Get("/icons/none.png")->status, 404);

    for (const char* target : {"/../secret.txt", "/%2e%2e/secret.txt", "/icons/..%2f..%2fsecret.txt"}) {
        const std::string response = RawGet(server.Port(), target);
        EXPECT_EQ(response.find("secret"), std::string::npos) << target;
        EXPECT_NE(response.find(" 404 "), std::string::npos) << target << ": " << response;
    }
}

TEST_F(DevBackendTest, FurtherFileFoldersAreSearchedInOrderAfterTheContentFolder) {
    const ContentFolder second;
    const ContentFolder third;
    content.Write("shared.txt", "content");
    second.Write("shared.txt", "second");
    second.Write("games/a1.zip", "zip of a1");
    second.Write("catalog.json", R"({"data":[]})");
    second.Write("faults.json", R"({"/ping": "500"})");
    third.Write("games/a1.zip", "shadowed");
    third.Write("games/b1.zip", "zip of b1");
    std::ofstream(second.Outside() / "secret.txt") << "secret";
    DevBackendOptions options;
    options.moreFileFolders = {second.Path(), third.Path()};
    DevBackend& server = Started(std::move(options));

    const struct {
        const char* target;
        int status;
        const char* body;
    } cases[] = {
        {"/shared.txt", 200, "content"},
        {"/games/a1.zip", 200, "zip of a1"},
        {"/games/b1.zip", 200, "zip of b1"},
        {"/games/c1.zip", 404, nullptr},
        // The documents and the fault file are the content folder's alone.
        {"/ping", 200, kPong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const auto response = Get(c.target);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        if (c.body) {
            EXPECT_EQ(response->body, c.body);
        }
    }
    EXPECT_EQ(Get("/games/a1.zip")->get_header_value("Content-Type"), "application/zip");
    EXPECT_NE(Get("/catalog?page=1")->body.find("a1"), std::string::npos);
    const std::string escape = RawGet(server.Port(), "/../secret.txt");
    EXPECT_EQ(escape.find("secret"), std::string::npos);
    EXPECT_NE(escape.find(" 404 "), std::string::npos) << escape;
}

TEST_F(DevBackendTest, HeadAnswersWithoutBodyAndOtherMethodsAreRefused) {
    DevBackend& server = Started();
    const std::string head = RawGet(server.Port(), "/ping", "HEAD");
    EXPECT_NE(head.find("HTTP/1.1 200 OK"), std::string::npos) << head;
    EXPECT_NE(head.find("Content-Length: 18"), std::string::npos) << head;
    EXPECT_EQ(BodyOf(head), "");

    const auto post = client->Post("/ping", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
}

TEST_F(DevBackendTest, PublicBaseStandsForThePlaceholder) {
    DevBackendOptions options;
    options.publicBase = "https://api.example.test";
    Started(std::move(options));
    EXPECT_EQ(Get("/static/catalog.json")->body, R"({"data":[],"where":"https://api.example.test/x"})");
    EXPECT_NE(Get("/catalog?page=1")->body.find("https://api.example.test/games/a1.zip"),
              std::string::npos);
}

TEST_F(DevBackendTest, StatusAndBodyFaults) {
    DevBackend& server = Started();
    struct Case {
        std::string fault;
        std::string target;
        int status;
        std::string body;
    };
    for (const Case& c : {Case{"/ping=500", "/ping", 500, R"({"message":"fault 500"})"},
                          Case{"/ping=404", "/ping", 404, R"({"message":"fault 404"})"},
                          Case{"/catalog?page=2*=503", "/catalog?page=2&pl=1", 503,
                               R"({"message":"fault 503"})"},
                          Case{"/icons/*=404", "/icons/a1.png", 404, R"({"message":"fault 404"})"},
                          Case{"/ping=body:null", "/ping", 200, "null"},
                          Case{"/ping=body:", "/ping", 200, ""},
                          Case{"/ping=body:{\"message\":\"PONG\"}", "/ping", 200, R"({"message":"PONG"})"},
                          Case{"/ping=bom", "/ping", 200, std::string("\xEF\xBB\xBF") + kPong}}) {
        server.ClearFaults();
        server.AddFault(BackendFault::Parse(c.fault));
        const auto response = Get(c.target);
        ASSERT_TRUE(response) << c.fault;
        EXPECT_EQ(response->status, c.status) << c.fault;
        EXPECT_EQ(response->body, c.body) << c.fault;
    }
    server.ClearFaults();
    EXPECT_EQ(Get("/ping")->body, kPong);
    EXPECT_EQ(CatalogOutline(Get("/catalog?page=1&pl=1")->body), "A:a1,a2")
        << "a query fault leaves other pages alone";
}

TEST_F(DevBackendTest, FirstMatchingFaultWinsAndLinesAreLogged) {
    DevBackendOptions options;
    options.faults = {BackendFault::Parse("/ping=503"), BackendFault::Parse("*=500")};
    DevBackend& server = Started(std::move(options));
    EXPECT_EQ(Get("/ping")->status, 503);
    EXPECT_EQ(Get("/catalog/categories")->status, 500);
    server.ClearFaults();
    EXPECT_EQ(Get("/ping")->status, 200);
    EXPECT_EQ(Log(), (std::vector<std::string>{"GET /ping -> 503 [fault /ping=503]",
                                               "GET /catalog/categories -> 500 [fault *=500]",
                                               "GET /ping -> 200"}));
}

TEST_F(DevBackendTest, SlowFaultDeliversTheWholeBodyInPieces) {
    DevBackend& server = Started();
    server.AddFault(BackendFault::Parse("/catalog*=slow:1"));
    const std::string expected = [&] {
        httplib::Client plain("127.0.0.1", server.Port());
        server.ClearFaults();
        return plain.Get("/catalog?page=1")->body;
    }();
    server.AddFault(BackendFault::Parse("/catalog*=slow:1"));
    std::size_t pieces = 0;
    std::string body;
    const auto response = client->Get("/catalog?page=1", [&](const char* data, std::size_t size) {
        ++pieces;
        body.append(data, size);
        return true;
    });
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(body, expected);
    EXPECT_GT(pieces, 1u);
}

TEST_F(DevBackendTest, SlowFaultHoldsTheBodyBackUntilStop) {
    DevBackend& server = Started();
    server.AddFault(BackendFault::Parse("/ping=slow:600000"));
    auto exchange = std::async(std::launch::async, [port = server.Port()] { return RawGet(port, "/ping"); });
    ASSERT_TRUE(server.WaitForRequest("/ping", kRequestArrives));
    server.Stop();
    const std::string response = exchange.get();
    EXPECT_NE(response.find("HTTP/1.1 200 OK"), std::string::npos) << response;
    EXPECT_NE(response.find("Content-Length: 18"), std::string::npos) << response;
    EXPECT_EQ(BodyOf(response), "") << "the body was still being dribbled";
}

TEST_F(DevBackendTest, ResetFaultClosesTheConnectionMidBody) {
    DevBackend& server = Started();
    server.AddFault(BackendFault::Parse("/ping=reset"));
    const std::string response = RawGet(server.Port(), "/ping");
    EXPECT_NE(response.find("HTTP/1.1 200 OK"), std::string::npos) << response;
    EXPECT_NE(response.find("Content-Length: 18"), std::string::npos) << response;
    EXPECT_EQ(BodyOf(response), std::string(kPong).substr(0, 9));

    const auto viaClient = Get("/ping");
    EXPECT_FALSE(viaClient) << "a client sees a broken transfer";

    server.ClearFaults();
    server.AddFault(BackendFault::Parse("/icons/none.png=reset"));
    const std::string empty = RawGet(server.Port(), "/icons/none.png");
    EXPECT_NE(empty.find("HTTP/1.1 404"), std::string::npos) << empty;
    EXPECT_EQ(BodyOf(empty).size(), std::string(R"({"message":"Not found"})").size() / 2);
}

TEST_F(DevBackendTest, SilentFaultNeverAnswersAndDropsTheConnectionAtStop) {
    DevBackend& server = Started();
    server.AddFault(BackendFault::Parse("/ping=silent"));
    auto exchange = std::async(std::launch::async, [port = server.Port()] { return RawGet(port, "/ping"); });
    ASSERT_TRUE(server.WaitForRequest("/ping", kRequestArrives));
    EXPECT_EQ(exchange.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    server.Stop();
    EXPECT_EQ(exchange.get(), "") << "not one byte before the connection went";
}

TEST_F(DevBackendTest, FaultFileIsReadAgainAtEveryRequest) {
    Started();
    content.Write("faults.json", R"({"/ping": "503", "/catalog/categories": "body:null"})");
    EXPECT_EQ(Get("/ping")->status, 503);
    EXPECT_EQ(Get("/catalog/categories")->body, "null");

    content.Write("faults.json", R"({"/ping": "body:changed"})");
    EXPECT_EQ(Get("/ping")->body, "changed");
    EXPECT_EQ(CatalogOutline(Get("/catalog/categories")->body), "Puzzle:p1,p2,p3|Spaced:s1");

    content.Write("faults.json", R"({"/ping": "explode"})");
    EXPECT_EQ(Get("/ping")->body, kPong);
    const auto lines = Log();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                               return line.rfind("faults.json ignored: ", 0) == 0;
                           }),
              lines.end());

    std::filesystem::remove(content.Path() / "faults.json");
    EXPECT_EQ(Get("/ping")->body, kPong);
}

TEST_F(DevBackendTest, OptionFaultsComeBeforeTheFaultFile) {
    DevBackendOptions options;
    options.faults = {BackendFault::Parse("/ping=502")};
    Started(std::move(options));
    content.Write("faults.json", R"({"/ping": "503", "/catalog/categories": "504"})");
    EXPECT_EQ(Get("/ping")->status, 502);
    EXPECT_EQ(Get("/catalog/categories")->status, 504);
}

TEST_F(DevBackendTest, Lifecycle) {
    DevBackend& server = Started();
    EXPECT_THROW(server.Start(0), platform::InvalidOperationException);

    DevBackendOptions same;
    same.contentFolder = content.Path();
    DevBackend rival(same);
    EXPECT_THROW(rival.Start(server.Port()), platform::IOException);

    const int first = server.Port();
    server.Stop();
    server.Stop();
    EXPECT_FALSE(httplib::Client("127.0.0.1", first).Get("/ping"));

    const int again = server.Start(0);
    EXPECT_GT(again, 0);
    EXPECT_EQ(httplib::Client("127.0.0.1", again).Get("/ping")->body, kPong);
}

TEST_F(DevBackendTest, RefusesBadOptionsAndBadContent) {
    DevBackendOptions zeroPage;
    zeroPage.contentFolder = content.Path();
    zeroPage.catalogPageSize = 0;
    EXPECT_THROW(DevBackend{zeroPage}, platform::ArgumentOutOfRangeException);

    DevBackendOptions quoted;
    quoted.contentFolder = content.Path();
    quoted.publicBase = "http://x\"y";
    EXPECT_THROW(DevBackend{quoted}, platform::ArgumentException);

    content.Write("categories.json", "{broken");
    DevBackendOptions options;
    options.contentFolder = content.Path();
    DevBackend broken(options);
    EXPECT_THROW(broken.Start(0), platform::FormatException);
    EXPECT_EQ(broken.Port(), 0);
}
