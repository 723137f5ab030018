#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "hub/hosting/IByteSource.h"
#include "platform/core/Exception.h"

namespace hub {

// A request the server will not read further; the answer names why.
class HttpRequestRefused : public platform::Exception {
public:
    explicit HttpRequestRefused(std::string_view status);
    // The whole answer: status line, a plain-text type and the status as body.
    const std::string& Answer() const noexcept { return answer_; }

private:
    std::string answer_;
};

// Reads one request of the in-app server from a byte source, in the order it
// arrives: the request line, the header lines, then the body. A line ends with a
// line feed, a carriage return, or both. What it keeps is bounded: a longer
// request line, a larger header block or a longer announced body is refused
// before it is read whole.
class HttpRequestReader {
public:
    static constexpr std::size_t MaxRequestLine = 8 * 1024;
    static constexpr std::size_t MaxHeaderBlock = 64 * 1024;
    static constexpr std::size_t MaxBody = 1024 * 1024;

    explicit HttpRequestReader(IByteSource& source);

    // None once the stream has ended with nothing left. Refused with 414 when
    // longer than MaxRequestLine.
    std::optional<std::string> ReadRequestLine();

    // Reads header lines up to the first blank one or the end of the stream and
    // gives the body length: the last "Content-Length:" line (name in any case,
    // value an integer with blanks around; anything else counts as 0), 0 without
    // one. Refused with 431 when the lines pass MaxHeaderBlock.
    int ReadHeaders();

    // Up to `count` bytes; fewer only when the stream ends first. Refused with
    // 413 when `count` passes MaxBody.
    std::string ReadBody(std::size_t count);

private:
    // None at the end of the stream; refused with `refusal` once the line passes `limit`.
    std::optional<std::string> ReadLine(std::size_t limit, std::string_view refusal);
    bool Fill();
    void SkipLineFeedAfterCarriageReturn();

    IByteSource& source_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool skipLineFeed_ = false;
};

}  // namespace hub
