#include "hub/hosting/WebGLHttpServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "hub/hosting/HttpConnection.h"
#include "hub/hosting/WebContentType.h"
#include "bridge/FormBody.h"
#include "hub/hosting/WebRootFile.h"
#include "platform/engine/EngineLog.h"

namespace hub {

namespace {

namespace fs = std::filesystem;
using platform::LogType;

constexpr std::string_view OkAnswer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nOK\r\n";
constexpr std::string_view NotFoundAnswer =
    "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n\r\n404 Not Found\r\n";
constexpr std::array<std::string_view, 3> MessageTargets{"/message", "/progress", "/debuglog"};
// The frequent progress and game-log messages leave no trace in the log.
constexpr std::array<std::string_view, 4> QuietFragments{
    "POST /debuglog", "POST /progress", "Received path: debuglog", "Received path: progress"};

void Write(LogType type, const std::string& line) {
    for (const auto fragment : QuietFragments)
        if (line.find(fragment) != std::string::npos) return;
    platform::EngineLogger::Default().Log(type, line);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsBlank(std::string_view line) { return std::all_of(line.begin(), line.end(), IsWhiteSpace); }

// A 32-bit integer with optional surrounding blanks and sign; none otherwise.
std::optional<int> ParseInteger(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> ContentLengthOf(std::string_view header) {
    constexpr std::string_view name = "content-length:";
    if (header.size() < name.size() || ToLower(header.substr(0, name.size())) != name)
        return std::nullopt;
    return ParseInteger(header.substr(name.size())).value_or(0);
}

// An open file of the build, closed when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(const fs::path& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat info {};
        if (fd_ < 0 || fstat(fd_, &info) != 0) {
            const int error = errno;
            if (fd_ >= 0) close(fd_);
            throw platform::IOException(std::strerror(error));
        }
        size_ = static_cast<std::size_t>(info.st_size);
    }
    ~OpenFile() { close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return fd_; }
    std::size_t Size() const { return size_; }

private:
    int fd_;
    std::size_t size_ = 0;
};

// Sends an answer; failures end the connection and are only logged.
template <typename SendAnswer>
bool Answer(SendAnswer&& send) {
    try {
        send();
        return true;
    } catch (const platform::IOException& e) {
        Write(LogType::Error, "Client disconnected during send: " + e.Message());
    } catch (const SocketException& e) {
        Write(LogType::Error, "Socket error during send: " + e.Message());
    }
    return false;
}

}  // namespace

struct WebGLHttpServer::State {
    explicit State(fs::path root) : webglPath(std::move(root)) {}

    const fs::path webglPath;
    std::atomic<bool> isRunning{false};
    // Set before the listening thread starts, closed after it has ended.
    int listener = -1;
    std::atomic<std::uint16_t> port{0};
    platform::Event<const WebMessage&> onWebMessageReceived;

    // The threads hold the state alive for as long as they run.
    static void Listen(const std::shared_ptr<State>& self);
    static void HandleClient(const std::shared_ptr<State>& self, int socket);

    void Serve(HttpConnection& connection) const;
    void ReceiveMessage(HttpConnection& connection, std::string_view target, int bodyLength) const;
    void ServeFile(HttpConnection& connection, std::string_view target) const;
};

void WebGLHttpServer::State::Listen(const std::shared_ptr<State>& self) {
    // The running flag is read after each accept, so the accept that Stop ends
    // is always the last one and is always reported.
    for (;;) {
        const int client = accept4(self->listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            const int error = errno;
            if (error == EINTR && self->isRunning) continue;
            Write(LogType::Log, std::string("Error handling client: ") + std::strerror(error));
            if (!self->isRunning) return;
            // A lasting failure (no descriptors left) would otherwise spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (!self->isRunning) {
            close(client);
            return;
        }
        try {
            std::thread([self, client] { HandleClient(self, client); }).detach();
        } catch (const std::system_error& e) {
            close(client);
            Write(LogType::Log, std::string("Error handling client: ") + e.what());
        }
    }
}

void WebGLHttpServer::State::HandleClient(const std::shared_ptr<State>& self, int socket) {
    HttpConnection connection(socket);
    try {
        self->Serve(connection);
    } catch (const SocketException&) {
        // A broken or silent stream ends the connection without an answer.
    } catch (const std::exception& e) {
        Write(LogType::Log, std::string("Error handling client: ") + e.what());
    } catch (...) {
        Write(LogType::Log, "Error handling client: unknown failure");
    }
}

void WebGLHttpServer::State::Serve(HttpConnection& connection) const {
    const auto requestLine = connection.ReadLine();
    if (!requestLine || requestLine->empty()) return;
    Write(LogType::Log, "Request: " + *requestLine);

    const std::string_view line = *requestLine;
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) return;
    const std::string_view method = line.substr(0, firstSpace);
    std::string_view target = line.substr(firstSpace + 1);
    target = target.substr(0, target.find(' '));

    int bodyLength = 0;
    while (const auto header = connection.ReadLine()) {
        if (IsBlank(*header)) break;
        if (const auto length = ContentLengthOf(*header)) bodyLength = *length;
    }

    const std::string lowerTarget = ToLower(target);
    const bool isMessage = ToUpper(method) == "POST" &&
        std::find(MessageTargets.begin(), MessageTargets.end(), lowerTarget) != MessageTargets.end();
    if (isMessage)
        ReceiveMessage(connection, lowerTarget, bodyLength);
    else
        ServeFile(connection, target);
}

void WebGLHttpServer::State::ReceiveMessage(HttpConnection& connection, std::string_view target,
                                            int bodyLength) const {
    if (bodyLength < 0) return;
    // Content-Length counts bytes, so the body is read as bytes and decoded after.
    const Quorvane::MessageFields fields =
        Quorvane::DecodeFormBody(connection.ReadBytes(static_cast<std::size_t>(bodyLength)));
    const std::string path(target.substr(std::min(target.find_first_not_of('/'), target.size())));

    onWebMessageReceived.Raise(WebMessage(path, {fields.begin(), fields.end()}));

    std::string received = "[WEB] Received path: " + path + "; ";
    for (const auto& [name, value] : fields) received += "Arg: " + name + " = " + value + "; ";
    Write(LogType::Log, received);
    Answer([&] { connection.Send(OkAnswer); });
}

void WebGLHttpServer::State::ServeFile(HttpConnection& connection, std::string_view target) const {
    const WebRootFile file = ResolveWebRootFile(webglPath, target == "/" ? "/index.html" : target);
    if (!file.resolved) {
        if (Answer([&] { connection.Send(NotFoundAnswer); }))
            Write(LogType::Error, "Response sent: 404 Not Found | " + file.requested.string());
        return;
    }
    Answer([&] {
        const OpenFile content(*file.resolved);
        const std::string name = file.requested.filename().string();
        std::string header = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\n",
            WebContentTypeOf(name), content.Size());
        if (HasBrotliEncoding(name)) header += "Content-Encoding: br\r\n";
        header += "\r\n";
        // The whole file in one piece, without a copy through user memory.
        connection.Send(header, content.Size() > 0);
        connection.SendFile(content.Descriptor(), content.Size());
    });
}

WebGLHttpServer::WebGLHttpServer(fs::path webglPath)
    : state_(std::make_shared<State>(std::move(webglPath))) {}

WebGLHttpServer::~WebGLHttpServer() { Stop(); }

void WebGLHttpServer::Start() {
    std::lock_guard lock(lifecycleMutex_);
    if (started_) return;
    started_ = true;
    try {
        state_->listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (state_->listener < 0) throw SocketException(errno);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (bind(state_->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(state_->listener, SOMAXCONN) != 0 ||
            getsockname(state_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw SocketException(errno);
        state_->port = ntohs(address.sin_port);
        state_->isRunning = true;
        Write(LogType::Log, "HTTP server started at " + DeploymentURL());
        serverThread = std::thread([state = state_] { State::Listen(state); });
    } catch (const std::exception& e) {
        state_->isRunning = false;
        state_->port = 0;
        if (state_->listener >= 0) close(state_->listener);
        state_->listener = -1;
        Write(LogType::Log, std::string("Error starting the server: ") + e.what());
    }
}

void WebGLHttpServer::Stop() {
    std::lock_guard lock(lifecycleMutex_);
    if (!serverThread.joinable()) return;
    state_->isRunning = false;
    // Closing alone does not wake a blocked accept on Linux; shutting down does.
    shutdown(state_->listener, SHUT_RDWR);
    serverThread.join();
    close(state_->listener);
    state_->listener = -1;
    Write(LogType::Log, "Server stopped");
}

std::string WebGLHttpServer::DeploymentURL() const {
    return fmt::format("http://localhost:{0}", state_->port.load());
}

platform::Event<const WebMessage&>& WebGLHttpServer::OnWebMessageReceived() {
    return state_->onWebMessageReceived;
}

}  // namespace hub
