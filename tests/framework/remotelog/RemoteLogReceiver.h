#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LocalHttpServer.h"

namespace remotelogtest {

// The tester's machine: a plain-HTTP receiver on 127.0.0.1 that keeps every post.
class RemoteLogReceiver {
public:
    enum class Answer { Ok, EmptyBody, ServerError };

    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    RemoteLogReceiver() {
        server_.Routes().Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                posts_.push_back({req.path, req.get_header_value("Content-Type"), req.body});
            }
            switch (answer_.load()) {
                case Answer::Ok:
                    res.set_content("OK", "text/plain");
                    break;
                case Answer::EmptyBody:
                    res.status = 200;
                    break;
                case Answer::ServerError:
                    res.status = 500;
                    res.set_content("broken", "text/plain");
                    break;
            }
        });
        server_.Start();
    }

    int Port() const { return server_.Port(); }
    std::string Url() const { return server_.Url("/"); }
    void SetAnswer(Answer answer) { answer_.store(answer); }

    std::vector<Post> Posts() const {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& post : Posts()) bodies.push_back(post.body);
        return bodies;
    }
    std::size_t Count() const { return Posts().size(); }

private:
    testsupport::LocalHttpServer server_;
    mutable std::mutex mutex_;
    std::vector<Post> posts_;
    std::atomic<Answer> answer_{Answer::Ok};
};

// Whether this system lets the process send ICMP echoes at all.
inline bool IcmpAllowed() {
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

}  // namespace remotelogtest
