/*
 * Drives a running server over real local sockets and compares the raw text that comes back. The
 * fixture fills a temporary folder, starts a server on it and learns the port from the server's
 * own URL. The tests then send request text, often cut into pieces, and check up to three records
 * of the outcome: the answer, the messages collected by the recorder and the captured log.
 * Connection threads write the last two while the test thread reads them, so tests wait for a log
 * line where the order of events matters.
 */
#include "hub/hosting/WebGLHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "hub/hosting/HttpRequestReader.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitingLogCapture.h"

namespace {

namespace fs = std::filesystem;
using hub::WebGLHttpServer;
using hub::WebMessage;
using testsupport::HttpResponse;
using testsupport::RawHttpClient;
using ::testing::ElementsAre;
using ::testing::Pair;

// Neither fixed answer has a Content-Length, so its body ends where the server closes the
// connection.
constexpr std::string_view OkAnswer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nOK\r\n";
constexpr std::string_view NotFoundAnswer =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n\r\n404 Not Found\r\n";
constexpr std::string_view IndexHtml = "<html><body>game</body></html>";

// Creates the parent folders first, so a test can name a nested path directly. Binary mode keeps
// the bytes as given, and an existing file is replaced.
void WriteFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Values span 0 to
// 255, so zero bytes, line ends and invalid UTF-8 can turn up in a body.
std::string RandomBytes(std::size_t count) {
    std::mt19937 generator(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (auto& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

// The length is counted in bytes from the body itself: a body of "command=Ping" announces 12.
// Tests that need a wrong length write their request by hand.
std::string Post(std::string_view target, std::string_view body) {
    return "POST " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

// Messages raised on the connection threads, read by the test thread.
class MessageRecorder {
public:
    // The listener keeps a pointer to this recorder, so the recorder must outlive the server it is
    // attached to.
    void Attach(WebGLHttpServer& server) {
        server.OnWebMessageReceived().Add([this](const WebMessage& message) {
            std::lock_guard lock(mutex_);
            messages_.push_back(message);
        });
    }
    // Hands out a copy made under the lock, so the caller can go through it while connection
    // threads add more.
    std::vector<WebMessage> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<WebMessage> messages_;
};

class WebGLHttpServerTest : public ::testing::Test {
protected:
    // The recorder is attached before Start, so no message can arrive unheard, and the port is
    // read after Start, since a server that is not listening reports port 0. Two of the files lie
    // beside the root on purpose: they exist, so a 404 for them shows that the path was refused,
    // not that the file was absent.
    void SetUp() override {
        WriteFile(root / "index.html", IndexHtml);
        WriteFile(root / "Build" / "game.wasm.br", wasm);
        WriteFile(temp.Path() / "outside.txt", "outside");
        WriteFile(temp.Path() / "root2" / "secret.txt", "sibling");
        server = std::make_unique<WebGLHttpServer>(root);
        recorder.Attach(*server);
        server->Start();
        port = testsupport::PortOf(server->DeploymentURL());
    }

    std::string Request(std::string_view request) const { return RawHttpClient::Exchange(port, request); }
    // The result is the whole answer, status line and headers included; tests that want the body
    // alone pass it through HttpResponse::Parse.
    std::string Get(std::string_view target, std::string_view method = "GET") const {
        return Request(std::string(method) + " " + std::string(target) +
                       " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    }

    // The order of these members matters. They are destroyed from last to first, so the server
    // goes before the recorder its listener points to, before the folder it serves and before the
    // log capture. root is built from temp and must follow it.
    testsupport::WaitingLogCapture log;
    testsupport::TempDir temp;
    const fs::path root = temp.Path() / "root";
    const std::string wasm = RandomBytes(70000);
    MessageRecorder recorder;
    std::unique_ptr<WebGLHttpServer> server;
    std::uint16_t port = 0;
};

TEST_F(WebGLHttpServerTest, ListensOnTheLoopbackAtTheAddressItLogs) {
    EXPECT_NE(port, 0);
    EXPECT_TRUE(log.Contains("HTTP server started at http://localhost:" + std::to_string(port)));
}

TEST_F(WebGLHttpServerTest, RootServesIndexHtmlAsHtml) {
    // The comparison covers the whole answer, so an added header or a changed header order fails
    // here too.
    EXPECT_EQ(Get("/"), "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                            std::to_string(IndexHtml.size()) + "\r\n\r\n" + std::string(IndexHtml));
    EXPECT_TRUE(log.Contains("Request: GET / HTTP/1.1"));
}

TEST_F(WebGLHttpServerTest, CompressedWasmKeepsItsBytesAndNamesTypeAndEncoding) {
    // The type comes from the name under the ".br" ending, and the ending itself becomes the
    // encoding. The length is that of the file as stored, which is sent without unpacking.
    EXPECT_EQ(Get("/Build/game.wasm.br"),
              "HTTP/1.1 200 OK\r\nContent-Type: application/wasm\r\nContent-Length: " +
                  std::to_string(wasm.size()) + "\r\nContent-Encoding: br\r\n\r\n" + wasm);
}

TEST_F(WebGLHttpServerTest, AnEmptyFileIsAnsweredWithLengthZero) {
    // Written after the server has started: files are looked up per request, so a new one is
    // served without a restart.
    WriteFile(root / "Build" / "empty.json", "");
    EXPECT_EQ(Get("/Build/empty.json"),
              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 0\r\n\r\n");
}

TEST_F(WebGLHttpServerTest, HeadGetsTheSameAnswerAsGetBodyIncluded) {
    EXPECT_EQ(Get("/Build/game.wasm.br", "HEAD"), Get("/Build/game.wasm.br"));
}

TEST_F(WebGLHttpServerTest, QueryPartStaysPartOfTheFileName) {
    // index.html exists, so a 404 here shows that "?v=1" is not cut off. Once a file with that
    // full name exists, the same target finds it.
    EXPECT_EQ(Get("/index.html?v=1"), NotFoundAnswer);
    WriteFile(root / "index.html?v=1", "exact name");
    EXPECT_EQ(HttpResponse::Parse(Get("/index.html?v=1")).body, "exact name");
}

TEST_F(WebGLHttpServerTest, TargetsOutsideTheRootOrNamingNoFileAreNotFound) {
    fs::create_symlink(temp.Path() / "outside.txt", root / "link-out");
    fs::create_directory_symlink(temp.Path() / "root2", root / "dir-out");
    // If this is /tmp/t/outside.txt, the list below holds "//tmp/t/outside.txt" and
    // "tmp/t/outside.txt". Joining an absolute path to the root with the path operator would
    // replace the root, and the first of the two guards against that.
    const std::string outside = (temp.Path() / "outside.txt").string();
    const std::vector<std::string> targets = {
        "/../outside.txt",
        "/Build/../../outside.txt",
        "/%2e%2e/outside.txt",        // escapes are not decoded, so cannot climb
        "/%2E%2E%2Foutside.txt",
        "/..%2foutside.txt",
        "/../root2/secret.txt",       // a sibling whose name starts like the root's
        "/" + outside,                // an absolute path after the leading slash
        outside.substr(1),            // an absolute path without it
        "http://localhost:" + std::to_string(port) + "/index.html",
        "/link-out",                  // a link to a file outside the root
        "/dir-out/secret.txt",        // a link to a folder outside the root
        "/%69ndex.html",
        "/Build",                     // a folder is not a file
        "/missing.js",
    };
    for (const auto& target : targets) EXPECT_EQ(Get(target), NotFoundAnswer) << target;
    // Unlike "/", an empty target is not turned into index.html.
    EXPECT_EQ(Request("GET  HTTP/1.1\r\n\r\n"), NotFoundAnswer);  // empty target: the root itself
}

TEST_F(WebGLHttpServerTest, NotFoundIsLoggedAsAnErrorWithTheFullPath) {
    Get("/../outside.txt");
    // The logged path is the normalised one: /tmp/t/root/../outside.txt appears as
    // /tmp/t/outside.txt, so the log shows where the request really pointed.
    const std::string expected =
        "Response sent: 404 Not Found | " + (root / "../outside.txt").lexically_normal().string();
    // The connection's thread writes this line and may still be running when the client already
    // has its answer, so the test waits for it.
    ASSERT_TRUE(log.WaitFor(expected));
    for (const auto& entry : log.Entries())
        if (entry.text == expected) {
            EXPECT_EQ(entry.type, platform::LogType::Error);
        }
}

TEST_F(WebGLHttpServerTest, PathsInsideTheRootAreServedAfterNormalising) {
    // Links are judged by where they lead: this one stays inside the root and is served, even
    // though its target is written as an absolute path.
    fs::create_symlink(root / "index.html", root / "link-in");
    EXPECT_EQ(HttpResponse::Parse(Get("/Build/../index.html")).body, IndexHtml);
    EXPECT_EQ(HttpResponse::Parse(Get("//index.html")).body, IndexHtml);
    const auto linked = HttpResponse::Parse(Get("/link-in"));
    EXPECT_EQ(linked.body, IndexHtml);
    // "link-in" has no extension, so the general type is used although the content is HTML.
    EXPECT_EQ(linked.Header("Content-Type"), "application/octet-stream");  // named by the link
}

TEST_F(WebGLHttpServerTest, RequestsWithoutMethodAndTargetGetNoAnswer) {
    // A request line of one word has no target to look up; the connection is closed without a byte
    // sent, yet the line is still logged.
    EXPECT_EQ(Request("GARBAGE\r\nHost: localhost\r\n\r\n"), "");
    EXPECT_TRUE(log.Contains("Request: GARBAGE"));
    EXPECT_EQ(Request("\r\nGET / HTTP/1.1\r\n\r\n"), "");  // empty request line
    // This client ends its side without sending anything, so the server meets the end of input
    // before any request line.
    RawHttpClient silent(port);
    silent.ShutdownWrite();
    EXPECT_EQ(silent.ReadToEnd(), "");
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);  // the server goes on
}

TEST_F(WebGLHttpServerTest, LinesMayEndWithALineFeedOrACarriageReturnAlone) {
    EXPECT_EQ(HttpResponse::Parse(Request("GET / HTTP/1.1\nHost: x\n\n")).body, IndexHtml);
    // The lone "\r" after HTTP/1.1 and the one after 3 each end a line, and the "\r\n" that
    // follows is the empty line before the body. If its "\n" were left over, the three body bytes
    // would be "\na=" and the pair would be lost.
    EXPECT_EQ(Request("POST /message HTTP/1.1\rContent-Length: 3\r\r\na=b"), OkAnswer);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_THAT(recorder.Messages()[0].Args(), ElementsAre(Pair("a", "b")));
}

TEST_F(WebGLHttpServerTest, PostMessageIsRaisedLoggedAndAnsweredOk) {
    // Covers decoding and duplicates at once. "%20" becomes a space and "%2B" a plus, while a bare
    // "+" stays a plus, so "a%20b%2Bc+d" reads "a b+c+d". The second command replaces the first,
    // leaving Pong.
    EXPECT_EQ(Request(Post("/message", "command=Ping&values=a%20b%2Bc+d&command=Pong")), OkAnswer);

    const auto messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The path is reported without its leading slash.
    EXPECT_EQ(messages[0].Path(), "message");
    EXPECT_THAT(messages[0].Args(), ElementsAre(Pair("command", "Pong"), Pair("values", "a b+c+d")));
    EXPECT_TRUE(log.Contains("Request: POST /message HTTP/1.1"));
    EXPECT_TRUE(log.Contains("[WEB] Received path: message; Arg: command = Pong; Arg: values = a b+c+d; "));
}

TEST_F(WebGLHttpServerTest, PairsWithoutExactlyOneEqualsSignAreSkipped) {
    // "stray" has no equals sign and leaves no entry, while "null" is kept as ordinary text.
    EXPECT_EQ(Request(Post("/message", "command=Ping&values=null&stray")), OkAnswer);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_THAT(recorder.Messages()[0].Args(),
                ElementsAre(Pair("command", "Ping"), Pair("values", "null")));
}

TEST_F(WebGLHttpServerTest, MessageTargetsIgnoreCaseAndProgressLeavesLittleTrace) {
    struct Case {
        std::string method, target, path;
        bool requestLogged;
    };
    // Two log lines are at stake. The request line is left out only for the exact spellings "POST
    // /progress" and "POST /debuglog", so "/PROGRESS" is still logged. The "Received path" line
    // goes by the lower-cased path, so it is left out for all four spellings of those two targets.
    const std::vector<Case> cases = {
        {"POST", "/PROGRESS", "progress", true},  // the quiet test is case-sensitive
        {"POST", "/progress", "progress", false},
        {"post", "/DebugLog", "debuglog", true},
        {"POST", "/debuglog", "debuglog", false},
        {"Post", "/Message", "message", true},
    };
    for (const auto& c : cases) {
        const std::string request = c.method + " " + c.target +
                                    " HTTP/1.1\r\nContent-Length: 9\r\n\r\nvalue=0.5";
        EXPECT_EQ(Request(request), OkAnswer) << c.target;
        ASSERT_FALSE(recorder.Messages().empty());
        EXPECT_EQ(recorder.Messages().back().Path(), c.path);
        // The space after the target keeps a longer target from matching. The needle differs for
        // each case, so lines left by earlier cases do not disturb the check.
        EXPECT_EQ(log.Contains("Request: " + c.method + " " + c.target + " "), c.requestLogged)
            << c.target;
    }
    EXPECT_EQ(recorder.Messages().size(), cases.size());
    EXPECT_FALSE(log.Contains("Received path: progress"));
    EXPECT_FALSE(log.Contains("Received path: debuglog"));
    EXPECT_TRUE(log.Contains("[WEB] Received path: message; Arg: value = 0.5; "));
}

TEST_F(WebGLHttpServerTest, PostToAnotherTargetIsAFileRequest) {
    // The body of such a request raises no message; the file comes back as it would for GET.
    EXPECT_EQ(HttpResponse::Parse(Request(Post("/index.html", "command=Ping"))).body, IndexHtml);
    // The whole target must equal the message path. A query or a trailing slash makes it a file
    // name, and no such file exists.
    EXPECT_EQ(Request(Post("/message?x=1", "command=Ping")), NotFoundAnswer);
    EXPECT_EQ(Request(Post("/message/", "command=Ping")), NotFoundAnswer);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST_F(WebGLHttpServerTest, BodySplitOverPacketsIsReadByBytesNotCharacters) {
    const std::string text = "h\xC3\xA9llo \xE2\x82\xAC w\xC3\xB6rld";  // héllo € wörld
    // The body is 29 bytes but 25 characters, because "é" and "ö" take two bytes and "€" takes
    // three. A reader that counted characters would go on waiting for four more.
    const std::string body = "text=" + text + "&type=1";
    const std::string head = "POST /message HTTP/1.1\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n";
    RawHttpClient client(port);
    client.Send(head + body.substr(0, 7));  // ends inside the two bytes of "é"
    // Waiting here makes sure the server is already reading this request before the rest is sent,
    // so the body really arrives in parts.
    ASSERT_TRUE(log.WaitFor("Request: POST /message HTTP/1.1"));
    // Bytes 7 to 14 run from the second byte of "é" to the last byte of "€"; the remainder starts
    // at the space after it.
    client.Send(body.substr(7, 8));
    client.Send(body.substr(15));
    EXPECT_EQ(client.ReadToEnd(), OkAnswer);

    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_THAT(recorder.Messages()[0].Args(), ElementsAre(Pair("text", text), Pair("type", "1")));
}

TEST_F(WebGLHttpServerTest, BodyLengthRules) {
    struct Case {
        std::string header;
        std::string body;
        bool answered;
        std::map<std::string, std::string> args;
    };
    // The header name matches in any case and blanks around the value are dropped. When the header
    // is repeated the last value counts: 7 takes in "a=b&c=d", where 3 would stop after "a=b". A
    // length that cannot be read as a number still raises a message, with no arguments, but a
    // negative one raises none.
    const std::vector<Case> cases = {
        {"content-LENGTH:\t 3 ", "a=b", true, {{"a", "b"}}},
        {"Content-Length: 3\r\nContent-Length: 7", "a=b&c=d", true, {{"a", "b"}, {"c", "d"}}},
        {"Content-Length: abc", "a=b", true, {}},           // not an integer: no body
        {"Content-Length: 99999999999", "a=b", true, {}},   // out of range: no body
        {"Content-Length : 3", "a=b", true, {}},            // not the header's name
        {"Content-Length: -1", "a=b", false, {}},           // unusable: no answer
    };
    for (const auto& c : cases) {
        // The recorder keeps the messages of earlier cases, so each case is judged by how much the
        // count grows.
        const auto before = recorder.Messages().size();
        const std::string answer =
            Request("POST /message HTTP/1.1\r\n" + c.header + "\r\n\r\n" + c.body);
        EXPECT_EQ(answer, c.answered ? OkAnswer : "") << c.header;
        const auto messages = recorder.Messages();
        ASSERT_EQ(messages.size(), before + (c.answered ? 1 : 0)) << c.header;
        if (c.answered) {
            EXPECT_EQ(messages.back().Args(), c.args) << c.header;
        }
    }
}

TEST_F(WebGLHttpServerTest, BodyCutShortByTheClientKeepsWhatArrived) {
    RawHttpClient client(port);
    client.Send("POST /message HTTP/1.1\r\nContent-Length: 100\r\n\r\ncommand=Ping");
    // Only 12 of the announced 100 bytes were sent. Ending the client's side is what tells the
    // server that no more will come; without it the server would go on waiting for the other 88.
    client.ShutdownWrite();
    EXPECT_EQ(client.ReadToEnd(), OkAnswer);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_THAT(recorder.Messages()[0].Args(), ElementsAre(Pair("command", "Ping")));
}

TEST_F(WebGLHttpServerTest, AFailingListenerEndsOnlyThatConnection) {
    // The exception passes out of the raised event before the answer is written, so the client
    // sees an empty reply. The following request shows that the server still serves others.
    server->OnWebMessageReceived().Add([](const WebMessage&) { throw std::runtime_error("boom"); });
    EXPECT_EQ(Request(Post("/message", "command=Ping")), "");
    EXPECT_TRUE(log.WaitFor("Error handling client: boom"));
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);
}

TEST_F(WebGLHttpServerTest, AnIdleClientDoesNotHoldUpOthers) {
    RawHttpClient idle(port);
    // The empty line that ends the headers is left out, so this request stays open while another
    // client is served.
    idle.Send("GET /index.html HTTP/1.1\r\n");
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);
}

TEST_F(WebGLHttpServerTest, StopIsPromptWithAClientConnectedWhoseRequestStillFinishes) {
    RawHttpClient client(port);
    client.Send("GET /index.html HTTP/1.1\r\n");
    // The log line proves that a thread has taken the connection. Without this wait, Stop could
    // come first and the client might never be picked up.
    ASSERT_TRUE(log.WaitFor("Request: GET /index.html HTTP/1.1"));

    const auto begin = std::chrono::steady_clock::now();
    server->Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));

    EXPECT_FALSE(RawHttpClient::CanConnect(port));
    // The accept that Stop ends is reported before the stop itself.
    const auto lines = log.Lines();
    // Searching only up to "Server stopped" checks the order of the two lines as well as their
    // presence.
    const auto stopped = std::find(lines.begin(), lines.end(), "Server stopped");
    ASSERT_NE(stopped, lines.end());
    EXPECT_TRUE(std::any_of(lines.begin(), stopped, [](const std::string& line) {
        return line.starts_with("Error handling client: ");
    })) << ::testing::PrintToString(lines);

    server.reset();  // the connection's thread must not need the server object
    // This is the empty line the request was waiting for. The answer arrives although the listener
    // is closed and the server object is gone.
    client.Send("\r\n");
    EXPECT_EQ(HttpResponse::Parse(client.ReadToEnd()).body, IndexHtml);
}

TEST_F(WebGLHttpServerTest, StopAndStartHappenOnce) {
    // Read while the server is running, as the check below compares it with the port in use.
    const std::string url = server->DeploymentURL();
    server->Stop();
    server->Stop();
    // Starting after a stop has no effect: the port stays closed, and destroying the server adds
    // no second "Server stopped" line.
    server->Start();
    server.reset();
    int stopped = 0;
    for (const auto& line : log.Lines()) stopped += line == "Server stopped" ? 1 : 0;
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(url, "http://localhost:" + std::to_string(port));
    EXPECT_FALSE(RawHttpClient::CanConnect(port));
}

TEST_F(WebGLHttpServerTest, TwoServersServeTwoFoldersOnTwoPortsAtOnce) {
    // A separate folder with its own index.html, so the body shows which server answered.
    const fs::path otherRoot = temp.Path() / "other";
    WriteFile(otherRoot / "index.html", "other game");
    WebGLHttpServer other(otherRoot);
    other.Start();
    const auto otherPort = testsupport::PortOf(other.DeploymentURL());

    EXPECT_NE(otherPort, 0);
    EXPECT_NE(otherPort, port);
    EXPECT_EQ(HttpResponse::Parse(RawHttpClient::Exchange(otherPort, "GET / HTTP/1.1\r\n\r\n")).body,
              "other game");
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);
}

// The body repeats the status text: "414 URI Too Long" appears in the status line and again as the
// content.
std::string Refusal(std::string_view status) {
    return "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: text/plain\r\n\r\n" + std::string(status) + "\r\n";
}

TEST_F(WebGLHttpServerTest, OversizedRequestsAreRefusedWithTheirStatus) {
    struct Case {
        std::string name;
        std::string request;
        std::string answer;
    };
    // One byte over the limit on its own; with "a=" in front, the body sent is MaxBody + 3 bytes.
    const std::string bigBody(hub::HttpRequestReader::MaxBody + 1, 'b');
    const std::vector<Case> cases = {
        {"request line", "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", Refusal("414 URI Too Long")},
        {"header block", "GET / HTTP/1.1\r\nX-Big: " + std::string(70000, 'v') + "\r\n\r\n",
         Refusal("431 Request Header Fields Too Large")},
        {"message body", Post("/message", "a=" + bigBody), Refusal("413 Content Too Large")},
    };
    // Each client must receive the refusal text, not just a closed connection, and the oversized
    // message must not reach the listeners.
    for (const auto& c : cases) EXPECT_EQ(Request(c.request), c.answer) << c.name;
    EXPECT_TRUE(recorder.Messages().empty());
    EXPECT_TRUE(log.Contains("Request refused: 431 Request Header Fields Too Large"));
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);
}

TEST_F(WebGLHttpServerTest, ARequestStillArrivingAfterTheTimeLimitIsClosedUnanswered) {
    // Extra time added to the real clock, which lets the test pass the limit without waiting. It
    // is atomic because the server's threads may read it while the test changes it, and it is
    // declared before the server so that it outlives it.
    std::atomic<std::chrono::steady_clock::rep> skipped{0};
    WebGLHttpServer trickled(root, [&] {
        return std::chrono::steady_clock::now() + std::chrono::steady_clock::duration(skipped.load());
    });
    trickled.Start();
    RawHttpClient client(testsupport::PortOf(trickled.DeploymentURL()));
    client.Send("GET /?trickle HTTP/1.1\r\n");
    // The clock may move only after the request has begun; moved earlier, the time limit would be
    // counted from the shifted time and would not run out.
    ASSERT_TRUE(log.WaitFor("Request: GET /?trickle HTTP/1.1"));
    client.Send("Host: loc");
    skipped = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                  WebGLHttpServer::RequestTimeLimit + std::chrono::seconds(1))
                  .count();
    // These bytes would complete the request, so the missing answer can only be due to the time
    // that has passed.
    client.Send("alhost\r\n\r\n");
    client.ShutdownWrite();
    EXPECT_EQ(client.ReadToEnd(std::chrono::seconds(5)), "");
    // No file is called "?trickle", so handling the request would have logged a 404 with this
    // path. The odd name sets it apart from other lines.
    EXPECT_FALSE(log.Contains("404 Not Found | " + (root / "?trickle").string()));
}

// Linux lists one entry per thread of the process in this folder.
std::size_t ThreadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++count;
    return count;
}

TEST_F(WebGLHttpServerTest, AFloodOfConnectionsQueuesForTheFixedPoolOfThreads) {
    // Taken after SetUp has started the server, so its pool is already counted.
    const std::size_t before = ThreadCount();
    constexpr int Clients = 40;
    std::vector<std::unique_ptr<RawHttpClient>> clients;
    for (int i = 0; i < Clients; ++i) {
        clients.push_back(std::make_unique<RawHttpClient>(port));
        clients.back()->Send("GET /index.html HTTP/1.1\r\n");
    }
    ASSERT_TRUE(log.WaitFor("Request: GET /index.html HTTP/1.1"));
    std::size_t most = ThreadCount();
    // Clients finish in the order they connected. A thread is held until its request is complete,
    // so those served first must finish to free threads for the ones still queued.
    for (auto& client : clients) {
        client->Send("\r\n");
        EXPECT_EQ(HttpResponse::Parse(client->ReadToEnd()).body, IndexHtml);
        client.reset();
        most = std::max(most, ThreadCount());
    }
    // Every connection thread exists from the start; a flood adds none.
    EXPECT_LE(most, before);
}

TEST_F(WebGLHttpServerTest, AClientResettingWhileAFileIsSentEndsOnlyItsConnection) {
    // 32 MiB is meant to exceed what the socket buffers hold, so the server is still sending when
    // the client resets.
    const std::string large = RandomBytes(32 * 1024 * 1024);
    WriteFile(root / "Build" / "large.data", large);
    for (int attempt = 0; attempt < 3; ++attempt) {
        RawHttpClient client(port);
        client.Send("GET /Build/large.data HTTP/1.1\r\n\r\n");
        // Having read something proves that sending has begun before the reset.
        EXPECT_FALSE(client.ReadSome().empty());
        client.Reset();
    }
    // One logged disconnect among the three attempts is enough.
    EXPECT_TRUE(log.WaitFor("Client disconnected during send: "));
    EXPECT_EQ(HttpResponse::Parse(Get("/")).body, IndexHtml);
}

TEST_F(WebGLHttpServerTest, LongMessageFieldsAreLoggedShortened) {
    const std::string value(100000, 'x');
    EXPECT_EQ(Request(Post("/message", "command=Save&values=" + value)), OkAnswer);
    ASSERT_EQ(recorder.Messages().size(), 1u);
    // Shortening affects the log alone; the listener gets all 100000 bytes, while the log shows
    // the first 256 and the full size.
    EXPECT_EQ(recorder.Messages()[0].Args().at("values"), value);
    EXPECT_TRUE(log.Contains("[WEB] Received path: message; Arg: command = Save; Arg: values = " +
                             std::string(256, 'x') + "... (100000 bytes); "));
    for (const auto& line : log.Lines()) EXPECT_LT(line.size(), 1000u);
}

// Stands outside the fixture because the server must be built but not yet started when the
// descriptors run out.
TEST(WebGLHttpServerStartTest, AFailureToListenIsLoggedAndLeavesTheServerStopped) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own memory checks need descriptors this test takes away";
#endif
    testsupport::WaitingLogCapture log;
    testsupport::TempDir temp;
    WebGLHttpServer server(temp.Path());

    // No descriptor left for the listening socket.
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    // dup returns the lowest free number, and as a limit that number allows no new descriptor. If
    // 0 to 6 are open, dup gives 7, and a limit of 7 permits only 0 to 6.
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit exhausted = saved;
    // Only the soft limit is lowered, so the process can raise it again without special rights.
    exhausted.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &exhausted);
    server.Start();
    // Restored at once, before the checks, since anything that opens a file would fail under the
    // lowered limit.
    setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_TRUE(log.Contains("Error starting the server: Too many open files"));
    EXPECT_FALSE(log.Contains("HTTP server started"));
    EXPECT_EQ(server.DeploymentURL(), "http://localhost:0");
    // Stopping a server that did not start is allowed and logs nothing.
    server.Stop();
    EXPECT_FALSE(log.Contains("Server stopped"));
}

}  // namespace
