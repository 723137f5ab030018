#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bridgetest {

struct NodeResult {
    int exitCode;
    std::string output;  // standard output and standard error together
};

bool NodeAvailable();

// Runs `node script args...` and waits for it to end.
NodeResult RunNode(const std::filesystem::path& script, const std::vector<std::string>& args = {});

// Lowercase hex of the bytes.
std::string Hex(std::string_view bytes);

}  // namespace bridgetest
