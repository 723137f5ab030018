/*
 * Checks the text, texture and file downloads of ServerLoaderDirector against a local server with
 * one route per situation. The fixture puts the application's data folder into a temporary
 * directory, so saved files can be inspected and vanish afterwards. Tests start a download, step
 * or advance frames until its task completes, and then look at the result, the error lines and the
 * downloads folder. The three kinds fail differently: text is returned with a logged error, a
 * texture becomes null, and a file raises an error.
 */
#include "hub/server/ServerLoaderDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hub/core/HubSettings.h"
#include "hub/server/ServerLoaderErrors.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/net/NetworkPump.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngImage.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

using hub::HubSettings;
using hub::ServerLoaderDirector;
using platform::CancellationTokenSource;
using platform::Task;

namespace {

namespace fs = std::filesystem;

// Two RGBA pixels of four bytes each, for an image 2 wide and 1 high. The second alpha of 128
// shows whether transparency survives decoding.
const std::vector<std::uint8_t> Pixels = {10, 20, 30, 255, 40, 50, 60, 128};
constexpr char ArchiveBytes[] = "PK\x03\x04 game archive \x00\xFF";
// The bytes contain a zero, so the length is given explicitly; building from the pointer alone
// would stop there. The 1 taken off is the literal's own terminator.
const std::string Archive(ArchiveBytes, sizeof(ArchiveBytes) - 1);
constexpr std::size_t SlowLength = 1000;
// The share sent before the gate opens: 400 of 1000 bytes make a progress of 0.4.
constexpr std::size_t SlowFirstPart = 400;
constexpr std::size_t BigLength = 5000;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder gives an empty list instead of an exception, so "nothing left" also holds when
// the folder was never created. Names are sorted because directory order is unspecified.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives an empty string when the task succeeded. Exceptions that do not derive from
// platform::Exception pass through to the test.
template <typename T>
std::string FailureMessage(const Task<T>& task) {
    try {
        task.Result();
    } catch (const platform::Exception& error) {
        return error.Message();
    }
    return {};
}

// The loader is declared last and so is destroyed first, while the frame driver, the server and
// the temporary folder still exist.
class ServerLoaderDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::SetPersistentDataPath(persistent_.Path());
        auto settings = HubSettings::Current();
        // Long enough to stay out of the way; tests about timeouts install their own 0.5 seconds.
        settings.SetDownloadTimeoutSeconds(3600);
        HubSettings::SetCurrent(settings);

        auto& routes = server_.Routes();
        routes.Get("/page", [](const auto&, auto& res) { res.set_content(R"({"items":[]})", "application/json"); });
        routes.Get("/missing", [](const auto&, auto& res) {
            res.status = 404;
            res.set_content("<html><body>Not here</body></html>", "text/html");
        });
        routes.Get("/icon.png", [](const auto&, auto& res) {
            res.set_content(testsupport::MakePng(2, 1, Pixels), "image/png");
        });
        // Claims to be a PNG but is not, so the failure has to come from decoding and not from the
        // content type.
        routes.Get("/garbage.png", [](const auto&, auto& res) { res.set_content("<html>oops</html>", "image/png"); });
        routes.Get("/builds/game.zip", [](const auto&, auto& res) { res.set_content(Archive, "application/zip"); });
        // One body for all three kinds of download, so the size limit test differs only in the
        // limits.
        routes.Get(R"(/big/.*)", [](const auto&, auto& res) {
            res.set_content(std::string(BigLength, 'x'), "application/octet-stream");
        });
        routes.Get("/broken/game.zip", [](const auto&, auto& res) {
            res.status = 500;
            res.set_content("server trouble", "text/plain");
        });
        auto& gate = server_.NewGate();
        routes.Get(R"(/slow/.*)", [&gate](const auto&, auto& res) {
            // Sends the first part and holds the rest until the gate opens, which keeps a download
            // half finished for as long as a test needs.
            testsupport::ServeSlowBody(res, gate, SlowLength, SlowFirstPart);
        });
        // Kept so that a test can release the rest of the body.
        slowGate_ = &gate;
        server_.Start();
    }

    void TearDown() override {
        platform::Application::Reset();
        HubSettings::ResetCurrent();
    }

    template <typename T>
    bool Finish(const Task<T>& task) {
        return testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); });
    }

    // Counts only the loader's own lines by their tag, so other log output does not disturb the
    // expected numbers.
    std::size_t RequestErrorLines() { return log_->CountContaining(std::string(ServerLoaderDirector::LogTag)); }

    std::string Closed(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(testsupport::ClosedPort()) + path;
    }

    fs::path Downloads() const { return persistent_.Path() / "downloads"; }

    testsupport::TempDir persistent_;
    testsupport::LocalHttpServer server_;
    testsupport::Gate* slowGate_ = nullptr;
    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    ServerLoaderDirector loader_;
};

}  // namespace

TEST_F(ServerLoaderDirectorTest, TextReportsProgressFromTheFrameOfTheSendOn) {
    // Shared with the callback by value, so the list stays alive for as long as the loader holds
    // the callback.
    auto reports = std::make_shared<std::vector<float>>();
    auto task = loader_.LoadStringAsync(server_.Url("/page"), {}, [reports](float p) { reports->push_back(p); });
    // No frame has been stepped yet, so this report must come from inside the LoadStringAsync call
    // itself.
    ASSERT_EQ(reports->size(), 1u) << "the first report comes before the first wait";
    EXPECT_FLOAT_EQ(reports->front(), 0.0f);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), R"({"items":[]})");
    for (const float p : *reports) EXPECT_TRUE(p >= 0.0f && p <= 1.0f);
    EXPECT_EQ(RequestErrorLines(), 0u);
}

// The body of a 404 still reaches the caller, so text alone does not tell success from failure.
// The log line names the result kind, the status line and the address.
TEST_F(ServerLoaderDirectorTest, TextOfAnErrorStatusIsReturnedAfterOneErrorLine) {
    const auto url = server_.Url("/missing");
    auto task = loader_.LoadStringAsync(url, {});
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), "<html><body>Not here</body></html>");
    ASSERT_EQ(RequestErrorLines(), 1u);
    const auto entry = log_->Entries().back();
    EXPECT_EQ(entry.type, platform::LogType::Error);
    EXPECT_NE(entry.text.find("EngineRequest Error: result=ProtocolError error=HTTP/1.1 404 Not Found; Url=" + url),
              std::string::npos)
        << entry.text;
}

// Without a response the text is empty and the task does not fail. The wording after "error=" is
// not compared, only that a connection error was logged.
TEST_F(ServerLoaderDirectorTest, TextFromAnUnreachableHostIsEmpty) {
    const auto url = Closed("/ping");
    auto task = loader_.LoadStringAsync(url, {});
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), "");
    ASSERT_EQ(RequestErrorLines(), 1u);
    const auto text = log_->Entries().back().text;
    EXPECT_NE(text.find("Error: result=ConnectionError error="), std::string::npos) << text;
    EXPECT_NE(text.find("; Url=" + url), std::string::npos) << text;
}

TEST_F(ServerLoaderDirectorTest, TextOfANonHttpAddressEndsAtOnce) {
    auto task = loader_.LoadStringAsync("about:blank/ping", {});
    // The address is rejected within the call, so the task is complete before any frame runs.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "");
    EXPECT_TRUE(log_->Contains("Error: result=ConnectionError error=Unsupported protocol; Url=about:blank/ping"));
}

// The loader's own timeout cancels the task while the caller's token stays untouched, so a
// canceled task does not prove that the caller canceled.
TEST_F(ServerLoaderDirectorTest, TextThatTakesTooLongIsCanceledThoughTheCallerNeverCanceled) {
    auto settings = HubSettings::Current();
    settings.SetDownloadTimeoutSeconds(0.5);
    HubSettings::SetCurrent(settings);
    testsupport::SilentListener silent;
    CancellationTokenSource caller;
    auto task = loader_.LoadStringAsync(silent.Url("/ping"), caller.Token());
    // 0.4 seconds is below the limit of 0.5 and must leave the task pending; the further 0.2 makes
    // 0.6 and passes it.
    driver_.Advance(0.4);
    EXPECT_FALSE(task.IsCompleted());
    driver_.Advance(0.2);
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(caller.IsCancellationRequested());
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u) << "the request was aborted";
    EXPECT_EQ(RequestErrorLines(), 0u);
}

TEST_F(ServerLoaderDirectorTest, TextCanceledByTheCallerRaisesTheCancellation) {
    testsupport::SilentListener silent;
    CancellationTokenSource caller;
    auto task = loader_.LoadStringAsync(silent.Url("/ping"), caller.Token());
    // The request is started and active before the cancellation comes.
    driver_.Step(2);
    caller.Cancel();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

TEST_F(ServerLoaderDirectorTest, ProgressFollowsContentLengthUntilDone) {
    auto reports = std::make_shared<std::vector<float>>();
    auto task = loader_.LoadStringAsync(server_.Url("/slow/page"), {}, [reports](float p) { reports->push_back(p); });
    // Waits for the first report above zero. The closed gate holds back the remaining bytes, so
    // progress stays at 0.4 until Open is called.
    ASSERT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return !reports->empty() && reports->back() > 0.0f; }));
    EXPECT_FLOAT_EQ(reports->back(), 0.4f);
    slowGate_->Open();
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().size(), SlowLength);
    // Progress may repeat a value but never falls.
    EXPECT_TRUE(std::is_sorted(reports->begin(), reports->end()));
    EXPECT_GE(reports->front(), 0.0f);
    EXPECT_LE(reports->back(), 1.0f);
}

// Both downloads run together, and the single error line must belong to the undecodable one.
TEST_F(ServerLoaderDirectorTest, TextureIsDecodedOrNothingWithAnErrorLine) {
    auto icon = loader_.DownloadTextureAsync(server_.Url("/icon.png"), {});
    const auto garbageUrl = server_.Url("/garbage.png");
    auto garbage = loader_.DownloadTextureAsync(garbageUrl, {});
    ASSERT_TRUE(Finish(icon));
    ASSERT_TRUE(Finish(garbage));
    const auto image = icon.Result();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->rgba, Pixels);
    EXPECT_EQ(garbage.Result(), nullptr);
    ASSERT_EQ(RequestErrorLines(), 1u);
    EXPECT_TRUE(log_->Contains("Error: result=DataProcessingError error=Unable to decode the image; Url=" + garbageUrl));
}

// Unlike text, a texture download hides a cancellation: the task completes successfully with null,
// whether the caller or the timeout ended it, and no error line is written.
TEST_F(ServerLoaderDirectorTest, TextureCanceledOrTimedOutGivesNothingAndNoLine) {
    testsupport::SilentListener silent;
    CancellationTokenSource caller;
    auto canceled = loader_.DownloadTextureAsync(silent.Url("/a.png"), caller.Token());
    driver_.Step(2);
    caller.Cancel();
    ASSERT_TRUE(Finish(canceled));
    EXPECT_TRUE(canceled.IsCompletedSuccessfully());
    EXPECT_EQ(canceled.Result(), nullptr);

    auto settings = HubSettings::Current();
    settings.SetDownloadTimeoutSeconds(0.5);
    HubSettings::SetCurrent(settings);
    // An empty token leaves the timeout as the only thing that can end this request; 0.6 seconds
    // goes past the 0.5 set above.
    auto timedOut = loader_.DownloadTextureAsync(silent.Url("/b.png"), {});
    driver_.Advance(0.6);
    ASSERT_TRUE(Finish(timedOut));
    EXPECT_TRUE(timedOut.IsCompletedSuccessfully());
    EXPECT_EQ(timedOut.Result(), nullptr);
    EXPECT_EQ(RequestErrorLines(), 0u);
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

// The query and the fragment are cut off before the name is taken, so "game.zip?v=3&lang=en#top"
// is saved as "game.zip". The result is the full path of the saved file.
TEST_F(ServerLoaderDirectorTest, FileIsSavedUnderItsArchiveNameWithoutQuery) {
    auto task = loader_.DownloadFileAsync(server_.Url("/builds/game.zip?v=3&lang=en#top"), {});
    ASSERT_TRUE(Finish(task));
    const auto path = Downloads() / "game.zip";
    EXPECT_EQ(task.Result(), path.string());
    EXPECT_EQ(ReadFile(path), Archive);
    EXPECT_EQ(FileNames(Downloads()), std::vector<std::string>{"game.zip"}) << "no temporary file is left";
    EXPECT_EQ(RequestErrorLines(), 0u);
}

// An existing file survives a failed download and is replaced only by a complete one.
TEST_F(ServerLoaderDirectorTest, FileReplacesAnEarlierCopyOnlyWhenComplete) {
    fs::create_directories(Downloads());
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the download starts.
    std::ofstream(Downloads() / "game.zip") << "earlier";
    auto failed = loader_.DownloadFileAsync(server_.Url("/broken/game.zip"), {});
    ASSERT_TRUE(Finish(failed));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(ReadFile(Downloads() / "game.zip"), "earlier");

    auto saved = loader_.DownloadFileAsync(server_.Url("/builds/game.zip"), {});
    ASSERT_TRUE(Finish(saved));
    EXPECT_EQ(ReadFile(Downloads() / "game.zip"), Archive);
    EXPECT_EQ(FileNames(Downloads()), std::vector<std::string>{"game.zip"});
}

// An error status raises the protocol error, and a connection that fails raises the unsuccessful
// one, whose message also names the result. Neither leaves a file behind.
TEST_F(ServerLoaderDirectorTest, FileFailuresRaiseTheirNamedErrorsAndLeaveNothing) {
    const auto brokenUrl = server_.Url("/broken/game.zip");
    auto broken = loader_.DownloadFileAsync(brokenUrl, {});
    const auto unreachableUrl = Closed("/game.zip");
    auto unreachable = loader_.DownloadFileAsync(unreachableUrl, {});
    auto blank = loader_.DownloadFileAsync("about:blank", {});
    ASSERT_TRUE(Finish(broken));
    ASSERT_TRUE(Finish(unreachable));
    // No frames are needed here, as an unsupported scheme fails within the call.
    ASSERT_TRUE(blank.IsCompleted());

    EXPECT_THROW(broken.Result(), hub::ServerLoaderProtocolError);
    EXPECT_EQ(FailureMessage(broken), "Request to: " + brokenUrl + "; Error:HTTP/1.1 500 Internal Server Error");
    EXPECT_THROW(unreachable.Result(), hub::ServerLoaderUnsuccessfulError);
    const auto message = FailureMessage(unreachable);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The size check after it demands some error text, whose wording is left open.
    EXPECT_EQ(message.rfind("Result: ConnectionError; Request to: " + unreachableUrl + "; Error:", 0), 0u) << message;
    EXPECT_GT(message.size(), ("Result: ConnectionError; Request to: " + unreachableUrl + "; Error:").size());
    EXPECT_EQ(FailureMessage(blank), "Result: ConnectionError; Request to: about:blank; Error:Unsupported protocol");
    EXPECT_TRUE(FileNames(Downloads()).empty());
    EXPECT_EQ(RequestErrorLines(), 0u) << "file downloads raise instead of logging";
}

TEST_F(ServerLoaderDirectorTest, EachKindOfDownloadFailsPastItsSizeLimit) {
    // Each kind gets a different limit, all below the 5000 bytes served. The messages then show
    // 4999, 4998 and 4997, which proves that each download uses its own setting.
    auto settings = HubSettings::Current();
    settings.SetMaxTextDownloadBytes(BigLength - 1);
    settings.SetMaxTextureDownloadBytes(BigLength - 2);
    settings.SetMaxFileDownloadBytes(BigLength - 3);
    HubSettings::SetCurrent(settings);

    auto text = loader_.LoadStringAsync(server_.Url("/big/page"), {});
    auto texture = loader_.DownloadTextureAsync(server_.Url("/big/icon.png"), {});
    const auto fileUrl = server_.Url("/big/game.zip");
    auto file = loader_.DownloadFileAsync(fileUrl, {});
    ASSERT_TRUE(Finish(text));
    ASSERT_TRUE(Finish(texture));
    ASSERT_TRUE(Finish(file));

    // Past the limit each kind keeps its usual way of failing: text is empty and logged, a texture
    // is null and logged, and a file raises an error.
    EXPECT_EQ(text.Result(), "");
    EXPECT_TRUE(log_->Contains("Error: result=DataProcessingError error=Download larger than 4999 bytes; Url=" +
                               server_.Url("/big/page")));
    EXPECT_EQ(texture.Result(), nullptr);
    EXPECT_TRUE(log_->Contains("Error: result=DataProcessingError error=Download larger than 4998 bytes; Url=" +
                               server_.Url("/big/icon.png")));
    EXPECT_THROW(file.Result(), hub::ServerLoaderDataProcessingError);
    EXPECT_EQ(FailureMessage(file), "Request to: " + fileUrl + "; Error:Download larger than 4997 bytes");
    EXPECT_TRUE(FileNames(Downloads()).empty());
}

// LoadTextAsync returns the status beside the text. A 404 is not a server error and a 500 is,
// while 0 means that no response came at all. Each of the three still logs one error line.
TEST_F(ServerLoaderDirectorTest, TextWithItsStatusTellsAServerFailureFromADocument) {
    auto missing = loader_.LoadTextAsync(server_.Url("/missing"), {});
    auto broken = loader_.LoadTextAsync(server_.Url("/broken/game.zip"), {});
    auto unreachable = loader_.LoadTextAsync(Closed("/page"), {});
    ASSERT_TRUE(Finish(missing));
    ASSERT_TRUE(Finish(broken));
    ASSERT_TRUE(Finish(unreachable));
    EXPECT_EQ(missing.Result().ResponseCode, 404);
    EXPECT_EQ(missing.Result().Text, "<html><body>Not here</body></html>");
    EXPECT_FALSE(missing.Result().IsServerError());
    EXPECT_EQ(broken.Result().ResponseCode, 500);
    EXPECT_EQ(broken.Result().Text, "server trouble");
    EXPECT_TRUE(broken.Result().IsServerError());
    EXPECT_EQ(unreachable.Result().ResponseCode, 0);
    EXPECT_EQ(RequestErrorLines(), 3u);
}

TEST_F(ServerLoaderDirectorTest, FileCanceledMidDownloadGivesEmptyTextAndRemovesThePartialFile) {
    CancellationTokenSource caller;
    auto reports = std::make_shared<std::vector<float>>();
    auto task = loader_.DownloadFileAsync(server_.Url("/slow/game.zip"), caller.Token(),
                                          [reports](float p) { reports->push_back(p); });
    // Progress above zero means that bytes have arrived, so the partial file can be looked for.
    // The gate stays closed, so the download cannot finish before the cancellation.
    ASSERT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return !reports->empty() && reports->back() > 0.0f; }));
    const auto partial = FileNames(Downloads());
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_NE(partial.front(), "game.zip") << "the download is written under a temporary name";
    caller.Cancel();
    ASSERT_TRUE(Finish(task));
    // A canceled file download gives an empty path and not an exception, so callers have to check
    // for it before using the result.
    EXPECT_EQ(task.Result(), "");
    EXPECT_TRUE(FileNames(Downloads()).empty());
}

// The address has no scheme. The parser's exception is carried by the task instead of leaving the
// call, and no request is started.
TEST_F(ServerLoaderDirectorTest, FileAddressThatDoesNotParseRaisesTheParsersError) {
    auto task = loader_.DownloadFileAsync("builds/game.zip", {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), platform::UriFormatException);
    EXPECT_EQ(platform::NetworkPump::ActiveCount(), 0u);
}

// The name is joined to the downloads folder, so it must not contain a separator or be a dot
// segment.
TEST(ServerLoaderFileNameTest, ReducesTheLastSegmentToAPlainFileName) {
    // Percent escapes stay undecoded, so "..%2F..%2Fevil.zip" remains one plain name. A backslash
    // separates like a slash, which reduces "dir\..\evil.zip" to "evil.zip". When the last segment
    // is empty or ".", the name falls back to "download".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://cdn.test/builds/game.zip?v=3", "game.zip"},
        {"https://cdn.test/game%20one.zip", "game%20one.zip"},
        {"https://cdn.test/a/..%2F..%2Fevil.zip", "..%2F..%2Fevil.zip"},
        {"https://cdn.test/a/b/../../../etc/passwd", "passwd"},
        {"https://cdn.test/dir\\..\\evil.zip", "evil.zip"},
        {"https://cdn.test/builds/", "download"},
        {"https://cdn.test", "download"},
        {"https://cdn.test/a/.", "download"},
        {"https://cdn.test/%2E%2E", "%2E%2E"},
        {"about:blank", "blank"},
    };
    for (const auto& [url, name] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(ServerLoaderDirector::LocalFileName(platform::Uri(url)), name);
    }
}
