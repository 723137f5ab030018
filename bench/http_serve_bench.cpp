// Fetches every file of a ~50 MB game build (24 files: three large .br files and
// 21 small ones) over a new loopback connection per request, by one client or by
// 8 at once (BM_FetchBuild/1, BM_FetchBuild/8; each client fetches the whole
// build). By default it serves a generated build with WebGLHttpServer; with
// HTTP_BENCH_ROOT it uses that folder instead, and with HTTP_BENCH_URL
// ("http://127.0.0.1:PORT") it fetches from another server serving that folder,
// so http_serve_compare.sh can time both with the same client.
//
// Our server runs in a child process (ServerProcess.h).
//
// Two more uses for the comparison script, each instead of benchmarking:
// HTTP_BENCH_WRITE_BUILD=DIR writes the generated build into DIR;
// HTTP_BENCH_COMPARE_URL=URL serves HTTP_BENCH_ROOT with WebGLHttpServer and checks
// that every file's answer from URL has the same body and every header line of ours.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "hub/hosting/WebGLHttpServer.h"
#include "platform/engine/EngineLog.h"

#include "ServerProcess.h"

namespace {

namespace fs = std::filesystem;

struct BuildFile {
    std::string target;
    std::size_t size;
};

void WriteRandomFile(const fs::path& path, std::size_t size, std::mt19937_64& random) {
    fs::create_directories(path.parent_path());
    std::vector<std::uint64_t> words(size / sizeof(std::uint64_t) + 1);
    for (auto& word : words) word = random();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(size));
}

// The files of a generated build: the three large brotli files of a web build
// and the small files around them.
void WriteBuild(const fs::path& root) {
    std::mt19937_64 random(42);
    constexpr std::size_t KiB = 1024;
    constexpr std::size_t MiB = 1024 * KiB;
    WriteRandomFile(root / "index.html", 16 * KiB, random);
    WriteRandomFile(root / "Build" / "game.data.br", 36 * MiB, random);
    WriteRandomFile(root / "Build" / "game.wasm.br", 10 * MiB, random);
    WriteRandomFile(root / "Build" / "game.framework.js.br", 4 * MiB, random);
    WriteRandomFile(root / "Build" / "game.loader.js", 40 * KiB, random);
    WriteRandomFile(root / "TemplateData" / "style.css", 4 * KiB, random);
    WriteRandomFile(root / "TemplateData" / "favicon.ico", 5 * KiB, random);
    for (int i = 0; i < 10; ++i)
        WriteRandomFile(root / "TemplateData" / ("image" + std::to_string(i) + ".png"), (2 + 3 * i) * KiB, random);
    for (int i = 0; i < 6; ++i)
        WriteRandomFile(root / "StreamingAssets" / ("level" + std::to_string(i) + ".json"), (1 + i) * KiB, random);
    WriteRandomFile(root / "manifest.json", 1 * KiB, random);
}

// A generated build, made once and removed at exit.
class GeneratedBuild {
public:
    GeneratedBuild() {
        std::string pattern = (fs::temp_directory_path() / "httpbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        WriteBuild(root_);
    }
    ~GeneratedBuild() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

std::vector<BuildFile> ListFiles(const fs::path& root) {
    std::vector<BuildFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::string target(1, '/');
            target += entry.path().lexically_relative(root).generic_string();
            files.push_back({std::move(target), static_cast<std::size_t>(entry.file_size())});
        }
    return files;
}

std::uint16_t PortOfUrl(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("no port in " + url);
    return static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1)));
}

// A new connection that has sent a GET of `target`.
int SendRequest(std::uint16_t port, const std::string& target) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error(std::string("connect: ") + std::strerror(errno));
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        throw std::runtime_error("send failed");
    return fd;
}

struct Answer {
    std::string head;  // status line and headers, without the empty line
    std::string body;
};

// One GET over a new connection, the whole answer up to the server's close.
Answer FetchAnswer(std::uint16_t port, const std::string& target) {
    const int fd = SendRequest(port, target);
    std::string raw;
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        raw.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(fd);
    const std::size_t end = raw.find("\r\n\r\n");
    if (end == std::string::npos) throw std::runtime_error("no answer for " + target);
    return {raw.substr(0, end), raw.substr(end + 4)};
}

// One GET over a new connection; returns the body length after checking it.
std::size_t Fetch(std::uint16_t port, const BuildFile& file, std::vector<char>& buffer) {
    const int fd = SendRequest(port, file.target);

    std::string head;
    std::size_t body = 0;
    std::size_t headEnd = std::string::npos;
    for (;;) {
        const ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        if (headEnd == std::string::npos) {
            head.append(buffer.data(), static_cast<std::size_t>(got));
            headEnd = head.find("\r\n\r\n");
            if (headEnd != std::string::npos) body = head.size() - headEnd - 4;
        } else {
            body += static_cast<std::size_t>(got);
        }
        if (headEnd != std::string::npos && body >= file.size) break;
    }
    close(fd);
    if (!head.starts_with("HTTP/1.1 200") || body != file.size)
        throw std::runtime_error("bad answer for " + file.target + ": " + head.substr(0, 40));
    return body;
}

std::vector<std::string> Lines(const std::string& head) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= head.size();) {
        const std::size_t end = std::min(head.find("\r\n", at), head.size());
        lines.push_back(head.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Every file's answer from both servers: the same body and every line of our head.
int CompareAnswers(const fs::path& root, const std::string& otherUrl) {
    hub::WebGLHttpServer server(root);
    server.Start();
    const std::uint16_t ours = PortOfUrl(server.DeploymentURL());
    const std::uint16_t theirs = PortOfUrl(otherUrl);
    int mismatches = 0;
    const auto files = ListFiles(root);
    for (const auto& file : files) {
        const Answer mine = FetchAnswer(ours, file.target);
        const Answer other = FetchAnswer(theirs, file.target);
        const auto otherLines = Lines(other.head);
        std::string missing;
        for (const auto& line : Lines(mine.head))
            if (std::find(otherLines.begin(), otherLines.end(), line) == otherLines.end()) missing += " [" + line + "]";
        if (mine.body != other.body || !missing.empty()) {
            ++mismatches;
            std::printf("  differs: %s%s%s\n", file.target.c_str(), mine.body != other.body ? " (body)" : "",
                        missing.c_str());
        }
    }
    std::printf("answers compared: %zu files, %d differ\n", files.size(), mismatches);
    server.Stop();
    return mismatches == 0 ? 0 : 1;
}

// What every run fetches: set by main before the benchmarks run.
struct Target {
    fs::path root;
    std::uint16_t port = 0;
};
Target target;

void BM_FetchBuild(benchmark::State& state) {
    const auto files = ListFiles(target.root);
    const std::uint16_t port = target.port;

    const auto clients = static_cast<std::size_t>(state.range(0));
    std::atomic<std::size_t> bytes{0};
    std::mutex failureMutex;
    std::string failure;
    // Each client fetches every file, starting at its own place in the list.
    const auto fetchAll = [&](std::size_t client) {
        std::vector<char> buffer(256 * 1024);
        try {
            for (std::size_t i = 0; i < files.size(); ++i)
                bytes += Fetch(port, files[(i + client * 3) % files.size()], buffer);
        } catch (const std::exception& e) {
            std::lock_guard lock(failureMutex);
            failure = e.what();
        }
    };
    for (auto _ : state) {
        std::vector<std::thread> others;
        for (std::size_t client = 1; client < clients; ++client) others.emplace_back(fetchAll, client);
        fetchAll(0);
        for (auto& other : others) other.join();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.load()));
    state.counters["files"] = static_cast<double>(files.size());
}

}  // namespace

BENCHMARK(BM_FetchBuild)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (const char* folder = std::getenv("HTTP_BENCH_WRITE_BUILD")) {
        WriteBuild(folder);
        return 0;
    }
    if (const char* other = std::getenv("HTTP_BENCH_COMPARE_URL")) {
        const char* root = std::getenv("HTTP_BENCH_ROOT");
        if (root == nullptr) {
            std::fprintf(stderr, "HTTP_BENCH_COMPARE_URL needs HTTP_BENCH_ROOT\n");
            return 2;
        }
        platform::EngineLogger::Default().SetSink(nullptr);
        return CompareAnswers(root, other);
    }
    benchmark::Initialize(&argc, argv);
    platform::EngineLogger::Default().SetSink(nullptr);  // keep the console out of the timing
    const char* given = std::getenv("HTTP_BENCH_ROOT");
    const auto generated = given ? nullptr : std::make_unique<GeneratedBuild>();
    target.root = given ? fs::path(given) : generated->Root();
    std::unique_ptr<ServerProcess> ours;
    if (const char* url = std::getenv("HTTP_BENCH_URL")) {
        target.port = PortOfUrl(url);
    } else {
        ours = std::make_unique<ServerProcess>(target.root);
        target.port = PortOfUrl(ours->Url());
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
