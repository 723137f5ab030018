#include "tests/bridge/NodeRunner.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace bridgetest {

namespace {

// Single-quoted for the shell; the paths come from the test's own temp folder.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

bool NodeAvailable() { return std::system("command -v node >/dev/null 2>&1") == 0; }

NodeResult RunNode(const std::filesystem::path& script, const std::vector<std::string>& args) {
    std::string command = "node " + ShellQuoted(script.string());
    for (const auto& arg : args) command += " " + ShellQuoted(arg);
    command += " 2>&1";

    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "popen failed"};
    NodeResult result{0, {}};
    std::array<char, 65536> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

}  // namespace bridgetest
