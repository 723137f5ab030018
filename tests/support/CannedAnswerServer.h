#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

// A server on 127.0.0.1 at a free port that answers every request with the same
// bytes, exactly as given (so answers can lie about their length or encoding), and
// then closes the connection. One connection at a time.
class CannedAnswerServer {
public:
    // `repeatBody`: after `answer`, sends `answer`'s body bytes again and again
    // until the client goes away (an endless body).
    explicit CannedAnswerServer(std::string answer, bool repeatBody = false);
    ~CannedAnswerServer();
    CannedAnswerServer(const CannedAnswerServer&) = delete;
    CannedAnswerServer& operator=(const CannedAnswerServer&) = delete;

    std::string Url(std::string_view path) const;
    // Bytes sent over every connection so far.
    std::uint64_t SentBytes() const { return sent_.load(); }

private:
    void Serve(int client);

    std::string answer_;
    std::string repeated_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<std::uint64_t> sent_{0};
    std::thread thread_;
};

// `bytes` compressed into one gzip stream.
std::string Gzip(std::string_view bytes);

}  // namespace testsupport
