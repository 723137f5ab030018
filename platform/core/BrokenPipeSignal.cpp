#include <csignal>

namespace {

// A write to a socket or pipe whose reader has gone must fail with EPIPE, never
// end the process: sendfile and libraries' own writes cannot ask for that per
// call. Every program of ours loads this library, so this runs before its main.
[[maybe_unused]] const bool brokenPipesIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

}  // namespace
