#include "hub/hosting/HttpRequestReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using hub::HttpRequestReader;
using hub::HttpRequestRefused;

// Hands out a text in packets of a fixed size, then an endless run of one byte
// when asked to, counting what it delivered.
class TextSource : public hub::IByteSource {
public:
    explicit TextSource(std::string text, std::size_t packet = 7, char endless = '\0')
        : text_(std::move(text)), packet_(packet), endless_(endless) {}

    std::size_t Receive(char* buffer, std::size_t capacity) override {
        const std::size_t count = std::min(capacity, packet_);
        if (position_ >= text_.size()) {
            if (endless_ == '\0') return 0;
            std::memset(buffer, endless_, count);
            delivered_ += count;
            return count;
        }
        const std::size_t take = std::min(count, text_.size() - position_);
        std::memcpy(buffer, text_.data() + position_, take);
        position_ += take;
        delivered_ += take;
        return take;
    }

    std::size_t Delivered() const { return delivered_; }

private:
    std::string text_;
    std::size_t packet_;
    char endless_;
    std::size_t position_ = 0;
    std::size_t delivered_ = 0;
};

std::string RefusalOf(TextSource& source, bool readBodyOf = false) {
    HttpRequestReader reader(source);
    try {
        reader.ReadRequestLine();
        const int length = reader.ReadHeaders();
        if (readBodyOf) reader.ReadBody(static_cast<std::size_t>(length));
    } catch (const HttpRequestRefused& refused) {
        return refused.Answer();
    }
    return "";
}

TEST(HttpRequestReaderTest, ReadsLineHeadersAndBodyWhateverThePackets) {
    for (const std::size_t packet : {1u, 2u, 5u, 64u * 1024u}) {
        TextSource source("POST /message HTTP/1.1\r\nHost: x\rContent-Length: 7\n\r\na=b&c=dNEXT", packet);
        HttpRequestReader reader(source);
        EXPECT_EQ(reader.ReadRequestLine(), "POST /message HTTP/1.1") << packet;
        EXPECT_EQ(reader.ReadHeaders(), 7) << packet;
        EXPECT_EQ(reader.ReadBody(7), "a=b&c=d") << packet;
        EXPECT_EQ(reader.ReadBody(100), "NEXT") << packet;  // cut short: what arrived
    }
}

TEST(HttpRequestReaderTest, EndOfStreamGivesNoLineAndNoBodyLength) {
    TextSource empty("");
    HttpRequestReader reader(empty);
    EXPECT_EQ(reader.ReadRequestLine(), std::nullopt);
    EXPECT_EQ(reader.ReadHeaders(), 0);
    EXPECT_EQ(reader.ReadBody(10), "");

    TextSource unfinished("GET / HTTP/1.1\r\nContent-Length: 4");
    HttpRequestReader second(unfinished);
    EXPECT_EQ(second.ReadRequestLine(), "GET / HTTP/1.1");
    EXPECT_EQ(second.ReadHeaders(), 4);
}

TEST(HttpRequestReaderTest, BodyLengthRules) {
    struct Case {
        std::string headers;
        int length;
    };
    const std::vector<Case> cases = {
        {"content-LENGTH:\t 3 ", 3},
        {"Content-Length: 3\r\nContent-Length: 7", 7},
        {"Content-Length: abc", 0},
        {"Content-Length: 99999999999", 0},
        {"Content-Length : 3", 0},
        {"Content-Length: -1", -1},
        {"Content-Length: +12", 12},
        {"X: 1", 0},
    };
    for (const auto& c : cases) {
        TextSource source("POST /message HTTP/1.1\r\n" + c.headers + "\r\n\r\n");
        HttpRequestReader reader(source);
        reader.ReadRequestLine();
        EXPECT_EQ(reader.ReadHeaders(), c.length) << c.headers;
    }
}

TEST(HttpRequestReaderTest, SizesUpToTheLimitsAreRead) {
    const std::string target(HttpRequestReader::MaxRequestLine - 14, 'a');
    TextSource longLine("GET /" + target + " HTTP/1.1\r\n\r\n", 4096);
    HttpRequestReader reader(longLine);
    EXPECT_EQ(reader.ReadRequestLine()->size(), HttpRequestReader::MaxRequestLine);

    // 63 lines of 1,023 bytes and their ends: 64,512 of the 65,536 bytes.
    std::string headers;
    for (int i = 0; i < 63; ++i) headers += "X-" + std::to_string(100 + i) + ": " + std::string(1016, 'v') + "\n";
    TextSource manyHeaders("GET / HTTP/1.1\n" + headers + "Content-Length: 5\n\n", 4096);
    HttpRequestReader headersReader(manyHeaders);
    headersReader.ReadRequestLine();
    EXPECT_EQ(headersReader.ReadHeaders(), 5);

    const std::string body(HttpRequestReader::MaxBody, 'b');
    TextSource largeBody("POST /message HTTP/1.1\r\n\r\n" + body, 65536);
    HttpRequestReader bodyReader(largeBody);
    bodyReader.ReadRequestLine();
    bodyReader.ReadHeaders();
    EXPECT_EQ(bodyReader.ReadBody(body.size()).size(), body.size());
}

TEST(HttpRequestReaderTest, OversizedPartsAreRefusedWithoutBeingReadWhole) {
    const auto refusal = [](std::string_view status) {
        return "HTTP/1.1 " + std::string(status) + "\r\nContent-Type: text/plain\r\n\r\n" + std::string(status) +
               "\r\n";
    };
    struct Case {
        std::string name;
        std::string start;
        char endless;
        bool readBody;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"request line one byte over", "GET /" + std::string(HttpRequestReader::MaxRequestLine - 4, 'a'), '\0',
         false, refusal("414 URI Too Long")},
        {"endless request line", "GET /", 'a', false, refusal("414 URI Too Long")},
        {"endless header line", "GET / HTTP/1.1\r\nX-Long: ", 'v', false,
         refusal("431 Request Header Fields Too Large")},
        {"body longer than allowed",
         "POST /message HTTP/1.1\r\nContent-Length: " + std::to_string(HttpRequestReader::MaxBody + 1) + "\r\n\r\n",
         'b', true, refusal("413 Content Too Large")},
    };
    for (const auto& c : cases) {
        TextSource source(c.start, 4096, c.endless);
        EXPECT_EQ(RefusalOf(source, c.readBody), c.answer) << c.name;
        EXPECT_LE(source.Delivered(), c.start.size() + HttpRequestReader::MaxHeaderBlock + 4096) << c.name;
    }
}

TEST(HttpRequestReaderTest, ManyShortHeaderLinesCountTheirEnds) {
    // 40,000 lines of one byte each: 80,000 bytes with their ends.
    std::string headers;
    for (int i = 0; i < 40000; ++i) headers += "x\n";
    TextSource source("GET / HTTP/1.1\n" + headers + "\n", 4096);
    EXPECT_NE(RefusalOf(source), "");
}

}  // namespace
