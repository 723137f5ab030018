#include "hub/hosting/HttpRequestReader.h"

#include <algorithm>

#include "platform/core/DotNetText.h"

namespace hub {

namespace {

constexpr std::size_t ReadChunk = 64 * 1024;
constexpr std::string_view LineTooLong = "414 URI Too Long";
constexpr std::string_view HeadersTooLarge = "431 Request Header Fields Too Large";
constexpr std::string_view BodyTooLarge = "413 Content Too Large";

std::optional<int> ContentLengthOf(std::string_view header) {
    constexpr std::string_view name = "content-length:";
    if (header.size() < name.size() || !platform::EqualsIgnoreCase(header.substr(0, name.size()), name))
        return std::nullopt;
    return platform::TryParseInt32(header.substr(name.size())).value_or(0);
}

}  // namespace

HttpRequestRefused::HttpRequestRefused(std::string_view status)
    : platform::Exception(std::string(status)),
      answer_("HTTP/1.1 " + std::string(status) + "\r\nContent-Type: text/plain\r\n\r\n" + std::string(status) +
              "\r\n") {}

HttpRequestReader::HttpRequestReader(IByteSource& source) : source_(source) {}

bool HttpRequestReader::Fill() {
    buffer_.resize(ReadChunk);
    position_ = 0;
    buffer_.resize(source_.Receive(buffer_.data(), buffer_.size()));
    return !buffer_.empty();
}

void HttpRequestReader::SkipLineFeedAfterCarriageReturn() {
    if (!skipLineFeed_) return;
    if (position_ == buffer_.size() && !Fill()) return;
    skipLineFeed_ = false;
    if (buffer_[position_] == '\n') ++position_;
}

std::optional<std::string> HttpRequestReader::ReadLine(std::size_t limit, std::string_view refusal) {
    std::string line;
    bool readAny = false;
    for (;;) {
        SkipLineFeedAfterCarriageReturn();
        if (position_ == buffer_.size() && !Fill())
            return readAny ? std::optional<std::string>(std::move(line)) : std::nullopt;
        readAny = true;
        const std::size_t end = std::min(buffer_.find_first_of("\r\n", position_), buffer_.size());
        if (line.size() + (end - position_) > limit) throw HttpRequestRefused(refusal);
        line.append(buffer_, position_, end - position_);
        position_ = end;
        if (end == buffer_.size()) continue;
        // A carriage return may be followed by a line feed in the next packet;
        // it is skipped lazily so reading never waits for it.
        skipLineFeed_ = buffer_[end] == '\r';
        ++position_;
        return line;
    }
}

std::optional<std::string> HttpRequestReader::ReadRequestLine() { return ReadLine(MaxRequestLine, LineTooLong); }

int HttpRequestReader::ReadHeaders() {
    int bodyLength = 0;
    std::size_t left = MaxHeaderBlock;
    while (const auto header = ReadLine(left, HeadersTooLarge)) {
        if (platform::IsNullOrWhiteSpace(*header)) break;
        // Each line's end counts too, so that empty-looking floods are bounded as well.
        if (header->size() >= left) throw HttpRequestRefused(HeadersTooLarge);
        left -= header->size() + 1;
        if (const auto length = ContentLengthOf(*header)) bodyLength = *length;
    }
    return bodyLength;
}

std::string HttpRequestReader::ReadBody(std::size_t count) {
    if (count > MaxBody) throw HttpRequestRefused(BodyTooLarge);
    std::string bytes;
    bytes.reserve(count);
    SkipLineFeedAfterCarriageReturn();
    while (bytes.size() < count) {
        if (position_ == buffer_.size() && !Fill()) break;
        const std::size_t take = std::min(count - bytes.size(), buffer_.size() - position_);
        bytes.append(buffer_, position_, take);
        position_ += take;
    }
    return bytes;
}

}  // namespace hub
