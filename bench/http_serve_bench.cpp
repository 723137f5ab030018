// Fetches every file of a ~50 MB game build over a new loopback connection per
// request. By default it serves a generated build with WebGLHttpServer; with
// HTTP_BENCH_ROOT it uses that folder instead, and with HTTP_BENCH_URL
// ("http://127.0.0.1:PORT") it fetches from another server serving that folder,
// so http_serve_compare.sh can time both with the same client.

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "hub/hosting/WebGLHttpServer.h"
#include "platform/engine/EngineLog.h"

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

// A generated build, made once and removed at exit.
class GeneratedBuild {
public:
    GeneratedBuild() {
        std::string pattern = (fs::temp_directory_path() / "httpbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        std::mt19937_64 random(42);
        constexpr std::size_t MiB = 1024 * 1024;
        WriteRandomFile(root_ / "index.html", 16 * 1024, random);
        WriteRandomFile(root_ / "Build" / "game.data.br", 36 * MiB, random);
        WriteRandomFile(root_ / "Build" / "game.wasm.br", 10 * MiB, random);
        WriteRandomFile(root_ / "Build" / "game.framework.js.br", 4 * MiB, random);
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

// One GET over a new connection; returns the body length after checking it.
std::size_t Fetch(std::uint16_t port, const BuildFile& file, std::vector<char>& buffer) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error(std::string("connect: ") + std::strerror(errno));
    const std::string request =
        "GET " + file.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        throw std::runtime_error("send failed");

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

void BM_FetchBuild(benchmark::State& state) {
    platform::EngineLogger::Default().SetSink(nullptr);  // keep the console out of the timing

    const char* given = std::getenv("HTTP_BENCH_ROOT");
    static const std::unique_ptr<GeneratedBuild> generated =
        given ? nullptr : std::make_unique<GeneratedBuild>();
    const fs::path root = given ? fs::path(given) : generated->Root();
    const auto files = ListFiles(root);

    std::unique_ptr<hub::WebGLHttpServer> server;
    std::uint16_t port = 0;
    if (const char* url = std::getenv("HTTP_BENCH_URL")) {
        port = PortOfUrl(url);
    } else {
        server = std::make_unique<hub::WebGLHttpServer>(root);
        server->Start();
        port = PortOfUrl(server->DeploymentURL());
    }

    std::vector<char> buffer(256 * 1024);
    std::size_t bytes = 0;
    for (auto _ : state) {
        try {
            for (const auto& file : files) bytes += Fetch(port, file, buffer);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["files"] = static_cast<double>(files.size());
}

}  // namespace

BENCHMARK(BM_FetchBuild)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
