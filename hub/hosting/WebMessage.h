#pragma once

#include <map>
#include <string>
#include <utility>

namespace hub {

// One game-to-hub message received by the in-app server: the lower-case path
// ("message", "progress" or "debuglog") and the decoded form fields of its body.
class WebMessage {
public:
    WebMessage(std::string path, std::map<std::string, std::string> args)
        : path_(std::move(path)), args_(std::move(args)) {}

    const std::string& Path() const { return path_; }
    const std::map<std::string, std::string>& Args() const { return args_; }

private:
    std::string path_;
    std::map<std::string, std::string> args_;
};

}  // namespace hub
