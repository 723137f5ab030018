#include "platform/net/WebRequest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "tests/support/CannedAnswerServer.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

using platform::WebRequest;
using platform::WebRequestResult;
using testsupport::CannedAnswerServer;

namespace {

constexpr std::uint64_t Limit = 1 << 20;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Answer(std::string_view headers, std::string_view body) {
    return "HTTP/1.1 200 OK\r\n" + std::string(headers) + "\r\n" + std::string(body);
}

std::string WithLength(std::string_view body, std::string_view more = {}) {
    return Answer("Content-Length: " + std::to_string(body.size()) + "\r\n" + std::string(more), body);
}

enum class Kind : std::uint8_t { Text, Texture, File };

class WebRequestLimitsTest : public ::testing::Test {
protected:
    WebRequest Run(Kind kind, const std::string& url, std::uint64_t limit) {
        auto request = kind == Kind::Text      ? WebRequest::Get(url)
                       : kind == Kind::Texture ? WebRequest::GetTexture(url)
                                               : WebRequest::GetFile(url, target_);
        request.SetDownloadLimit(limit);
        request.SendWebRequest();
        EXPECT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return request.IsDone(); }));
        return request;
    }

    testsupport::TempDir temp_;
    const std::filesystem::path target_ = temp_.Path() / "download.bin";
    platform::FrameDriver driver_;
};

}  // namespace

TEST_F(WebRequestLimitsTest, ADownloadPastItsLimitStopsThereAndFails) {
    const std::string zeros(64u << 20, '\0');
    const std::string bomb = testsupport::Gzip(zeros);
    const std::string chunk(64 * 1024, 'a');
    struct Case {
        std::string name;
        Kind kind;
        std::string answer;
        bool endless;
    };
    const std::vector<Case> cases = {
        {"a gzip text inflating to 64 MiB", Kind::Text, WithLength(bomb, "Content-Encoding: gzip\r\n"), false},
        {"a text announcing more", Kind::Text, WithLength(std::string(Limit + 1, 'a')), false},
        {"an endless text", Kind::Text, Answer("Connection: close\r\n", chunk), true},
        {"an endless texture", Kind::Texture, Answer("Connection: close\r\n", chunk), true},
        {"an endless file", Kind::File, Answer("Connection: close\r\n", chunk), true},
        {"a file announcing more", Kind::File, WithLength(std::string(Limit + 1, 'a')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CannedAnswerServer server(c.answer, c.endless);
        const auto request = Run(c.kind, server.Url("/x"), Limit);
        EXPECT_EQ(request.Result(), WebRequestResult::DataProcessingError);
        EXPECT_EQ(request.Error(), "Download larger than 1048576 bytes");
        EXPECT_EQ(request.Text(), "");
        EXPECT_EQ(request.Texture(), nullptr);
        if (c.endless) {
            EXPECT_LT(request.DownloadedBytes(), 8 * Limit) << "stopped soon after the limit";
        }
    }
}

TEST_F(WebRequestLimitsTest, DownloadsUpToTheLimitArriveWhole) {
    const std::string body(Limit, 'a');
    for (const Kind kind : {Kind::Text, Kind::File}) {
        CannedAnswerServer server(WithLength(body));
        const auto request = Run(kind, server.Url("/x"), Limit);
        EXPECT_EQ(request.Result(), WebRequestResult::Success);
        EXPECT_EQ(kind == Kind::Text ? request.Text() : ReadFile(target_), body);
    }
}

TEST_F(WebRequestLimitsTest, AnAnswerCutShortIsAFailedTransferWithoutItsBody) {
    const std::string document = R"({"data":[]})";
    const std::string cut = Answer("Content-Length: 100\r\n", document);
    for (const Kind kind : {Kind::Text, Kind::File}) {
        CannedAnswerServer server(cut);
        const auto request = Run(kind, server.Url("/x"), 0);
        EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request.Text(), "");
        EXPECT_EQ(request.ResponseCode(), 200);
    }
}

TEST_F(WebRequestLimitsTest, AFileKeepsTheEncodingItWasSentWith) {
    const std::string archive = testsupport::Gzip(std::string(100000, 'z'));
    CannedAnswerServer server(WithLength(archive, "Content-Encoding: gzip\r\n"));
    const auto request = Run(Kind::File, server.Url("/game.zip"), 0);
    ASSERT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(ReadFile(target_), archive);
}
