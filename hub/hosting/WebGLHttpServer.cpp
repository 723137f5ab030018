#include "hub/hosting/WebGLHttpServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "bridge/FormBody.h"
#include "hub/hosting/HttpConnection.h"
#include "hub/hosting/HttpRequestReader.h"
#include "hub/hosting/WebContentType.h"
#include "hub/hosting/WebRoot.h"
#include "platform/core/DotNetText.h"
#include "platform/core/LogExcerpt.h"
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
// A game may post whole documents; the log keeps the start of each field.
constexpr std::size_t LoggedFieldBytes = 256;

void Write(LogType type, const std::string& line) {
    for (const auto fragment : QuietFragments)
        if (line.find(fragment) != std::string::npos) return;
    platform::EngineLogger::Default().Log(type, line);
}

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
    State(fs::path root, RequestClock requestClock) : webglPath(std::move(root)), clock(std::move(requestClock)) {}
    // A connection thread may still be about to call accept after Stop, so the
    // listener stays open (shut down) until the last thread is gone.
    ~State() {
        if (listener >= 0) close(listener);
    }

    const fs::path webglPath;
    const RequestClock clock;
    // Resolved by Start before any thread runs.
    std::unique_ptr<const WebRoot> webRoot;
    std::atomic<bool> isRunning{false};
    // Set before the connection threads start.
    int listener = -1;
    std::atomic<std::uint16_t> port{0};
    platform::Event<const WebMessage&> onWebMessageReceived;

    // How many connection threads have begun, and how many wait in accept:
    // Start waits until all have begun, Stop until none waits.
    std::mutex acceptMutex;
    std::condition_variable acceptChanged;
    std::size_t begun = 0;
    int accepting = 0;

    // One thread at a time waits in accept; the others wait here, the most
    // recently idle last. The next to accept is the one that ran last (its core
    // awake, its cache warm), where the system would wake the one idle longest.
    struct Follower {
        std::condition_variable wake;
        bool promoted = false;
    };
    std::vector<Follower*> followers;
    bool hasAcceptor = false;
    // The accept that Stop ends fails in every waiting thread; it is reported once.
    std::atomic<bool> stopReported{false};

    // Each connection thread accepts and handles one connection at a time, handing
    // the accepting on before it handles; a flood of connections waits in the
    // system's backlog. The threads hold the state alive for as long as they run.
    static void AcceptAndServe(const std::shared_ptr<State>& self);
    // Under acceptMutex: waits until this thread is the one to accept, counted as
    // accepting from then on; false when the server stops first.
    bool TakeAcceptTurn(std::unique_lock<std::mutex>& lock, Follower& me);
    // Under acceptMutex: the most recently idle thread accepts next. It counts as
    // accepting at once, so a Stop meanwhile waits for the accept it ends.
    void PassAcceptTurn();
    void HandleClient(int socket) const;

    void Serve(HttpConnection& connection) const;
    void ReceiveMessage(HttpRequestReader& reader, HttpConnection& connection, std::string_view target,
                        int bodyLength) const;
    void ServeFile(HttpConnection& connection, std::string_view target) const;
};

void WebGLHttpServer::State::AcceptAndServe(const std::shared_ptr<State>& self) {
    {
        std::lock_guard lock(self->acceptMutex);
        ++self->begun;
    }
    self->acceptChanged.notify_all();
    State::Follower me;
    for (;;) {
        {
            std::unique_lock lock(self->acceptMutex);
            if (!self->TakeAcceptTurn(lock, me)) return;
        }
        const int client = accept4(self->listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int error = errno;
        // The running flag is read after the failure, and the failure reported
        // before this thread stops counting as accepting, so the accept that
        // Stop ends is reported before Stop returns.
        const bool running = self->isRunning;
        if (client < 0 && error != EINTR && (running || !self->stopReported.exchange(true)))
            Write(LogType::Log, std::string("Error handling client: ") + std::strerror(error));
        {
            std::lock_guard lock(self->acceptMutex);
            --self->accepting;
            self->PassAcceptTurn();
        }
        self->acceptChanged.notify_all();
        if (client >= 0) {
            self->HandleClient(client);
            continue;
        }
        if (error == EINTR) continue;
        if (!running) return;
        // A lasting failure (no descriptors left) would otherwise spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool WebGLHttpServer::State::TakeAcceptTurn(std::unique_lock<std::mutex>& lock, Follower& me) {
    if (!isRunning) return false;
    if (!hasAcceptor) {
        hasAcceptor = true;
        ++accepting;
        return true;
    }
    followers.push_back(&me);
    me.wake.wait(lock, [&] { return me.promoted || !isRunning; });
    if (!me.promoted) {
        followers.erase(std::find(followers.begin(), followers.end(), &me));
        return false;
    }
    // Handed the turn: accepts even when the server stops meanwhile, so that the
    // accept Stop ends is the one reported.
    me.promoted = false;
    return true;
}

void WebGLHttpServer::State::PassAcceptTurn() {
    if (!isRunning || followers.empty()) {
        hasAcceptor = false;
        return;
    }
    Follower* next = followers.back();
    followers.pop_back();
    next->promoted = true;
    ++accepting;
    next->wake.notify_one();
}

void WebGLHttpServer::State::HandleClient(int socket) const {
    HttpConnection connection(socket, clock() + RequestTimeLimit, clock);
    try {
        Serve(connection);
    } catch (const HttpRequestRefused& refused) {
        Write(LogType::Log, "Request refused: " + refused.Message());
        Answer([&] { connection.Send(refused.Answer()); });
    } catch (const SocketException&) {
        // A broken, silent or too slow stream ends the connection without an answer.
    } catch (const std::exception& e) {
        Write(LogType::Log, std::string("Error handling client: ") + e.what());
    } catch (...) {
        Write(LogType::Log, "Error handling client: unknown failure");
    }
}

void WebGLHttpServer::State::Serve(HttpConnection& connection) const {
    HttpRequestReader reader(connection);
    const auto requestLine = reader.ReadRequestLine();
    if (!requestLine || requestLine->empty()) return;
    Write(LogType::Log, "Request: " + *requestLine);

    const std::string_view line = *requestLine;
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) return;
    const std::string_view method = line.substr(0, firstSpace);
    std::string_view target = line.substr(firstSpace + 1);
    target = target.substr(0, target.find(' '));

    const int bodyLength = reader.ReadHeaders();

    const std::string lowerTarget = platform::ToLowerAscii(target);
    const bool isMessage = platform::EqualsIgnoreCase(method, "POST") &&
        std::find(MessageTargets.begin(), MessageTargets.end(), lowerTarget) != MessageTargets.end();
    if (isMessage) {
        ReceiveMessage(reader, connection, lowerTarget, bodyLength);
        return;
    }
    // A body sent with a file request is left unread.
    if (bodyLength == 0) connection.MarkRequestReceived();
    ServeFile(connection, target);
}

void WebGLHttpServer::State::ReceiveMessage(HttpRequestReader& reader, HttpConnection& connection,
                                            std::string_view target, int bodyLength) const {
    if (bodyLength < 0) return;
    // Content-Length counts bytes, so the body is read as bytes and decoded after.
    const Quorvane::MessageFields fields =
        Quorvane::DecodeFormBody(reader.ReadBody(static_cast<std::size_t>(bodyLength)));
    connection.MarkRequestReceived();
    const std::string path(target.substr(std::min(target.find_first_not_of('/'), target.size())));

    onWebMessageReceived.Raise(WebMessage(path, {fields.begin(), fields.end()}));

    std::string received = "[WEB] Received path: " + path + "; ";
    for (const auto& [name, value] : fields)
        received += "Arg: " + platform::LogExcerpt(name, LoggedFieldBytes) + " = " +
                    platform::LogExcerpt(value, LoggedFieldBytes) + "; ";
    Write(LogType::Log, received);
    Answer([&] { connection.Send(OkAnswer); });
}

void WebGLHttpServer::State::ServeFile(HttpConnection& connection, std::string_view target) const {
    const fs::path requested = webRoot->Requested(target == "/" ? "/index.html" : target);
    const auto file = webRoot->Open(requested);
    if (!file) {
        if (Answer([&] { connection.Send(NotFoundAnswer); }))
            Write(LogType::Error, "Response sent: 404 Not Found | " + requested.string());
        return;
    }
    Answer([&] {
        const std::string name = requested.filename().string();
        std::string header = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\n",
            WebContentTypeOf(name), file->size);
        if (HasBrotliEncoding(name)) header += "Content-Encoding: br\r\n";
        header += "\r\n";
        // The whole file in one piece, without a copy through user memory.
        connection.Send(header, file->size > 0);
        connection.SendFile(file->descriptor.Get(), file->size);
    });
}

WebGLHttpServer::WebGLHttpServer(fs::path webglPath, RequestClock clock)
    : state_(std::make_shared<State>(std::move(webglPath), std::move(clock))) {}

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
        state_->webRoot = std::make_unique<const WebRoot>(state_->webglPath);
        state_->isRunning = true;
        Write(LogType::Log, "HTTP server started at " + DeploymentURL());
        for (std::size_t i = 0; i < ConnectionThreads; ++i)
            std::thread([state = state_] { State::AcceptAndServe(state); }).detach();
        listening_ = true;
        // So that a Stop right after Start finds every thread at its accept.
        std::unique_lock acceptLock(state_->acceptMutex);
        state_->acceptChanged.wait(acceptLock, [&] { return state_->begun == ConnectionThreads; });
    } catch (const std::exception& e) {
        {
            std::lock_guard acceptLock(state_->acceptMutex);
            state_->isRunning = false;
            for (auto* follower : state_->followers) follower->wake.notify_one();
        }
        state_->port = 0;
        // Ends the accept of threads started before the failure.
        if (state_->listener >= 0) shutdown(state_->listener, SHUT_RDWR);
        Write(LogType::Log, std::string("Error starting the server: ") + e.what());
    }
}

void WebGLHttpServer::Stop() {
    std::lock_guard lock(lifecycleMutex_);
    if (!listening_) return;
    listening_ = false;
    {
        std::lock_guard acceptLock(state_->acceptMutex);
        state_->isRunning = false;
        for (auto* follower : state_->followers) follower->wake.notify_one();
    }
    // Closing alone does not wake a blocked accept on Linux; shutting down does,
    // and every later accept fails at once.
    shutdown(state_->listener, SHUT_RDWR);
    std::unique_lock acceptLock(state_->acceptMutex);
    state_->acceptChanged.wait(acceptLock, [&] { return state_->accepting == 0; });
    acceptLock.unlock();
    Write(LogType::Log, "Server stopped");
}

std::string WebGLHttpServer::DeploymentURL() const {
    return fmt::format("http://localhost:{0}", state_->port.load());
}

platform::Event<const WebMessage&>& WebGLHttpServer::OnWebMessageReceived() {
    return state_->onWebMessageReceived;
}

}  // namespace hub
