#include "app/devbackend/DevBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/devbackend/AccountServerRoute.h"
#include "app/devbackend/DevBackendContent.h"
#include "app/devbackend/RemoteConfigRoute.h"
#include "app/devbackend/RoutesPage.h"
#include "app/devbackend/StatisticsRoute.h"
#include "hub/core/HubSettings.h"
#include "hub/core/CatalogJson.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace hub {

namespace {

constexpr std::size_t kWorkerThreads = 32;
constexpr std::size_t kRememberedRequests = 1000;
constexpr auto kSilentPollInterval = std::chrono::milliseconds(200);
constexpr std::string_view kJsonType = "application/json; charset=utf-8";
constexpr std::string_view kCategoryPrefix = "/catalog/category/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string MessageJson(std::string_view message) {
    return nlohmann::json{{"message", message}}.dump();
}

void SetJson(httplib::Response& response, int status, std::string body) {
    response.status = status;
    response.set_content(std::move(body), std::string(kJsonType));
}

// "page" of the query: a decimal number from 1.
std::optional<int> PageOf(const httplib::Request& request) {
    if (!request.has_param("page")) return std::nullopt;
    const std::string text = request.get_param_value("page");
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || page < 1)
        return std::nullopt;
    return page;
}

std::string AddressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text,
                  sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text,
                  sizeof text);
    return text;
}

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// The server's socket of the request's connection. The HTTP library does not hand it to
// handlers, and a silent answer must be able to drop the connection without writing to it.
int ConnectionSocketOf(const httplib::Request& request) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (PortOf(local) != request.local_port) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (PortOf(peer) == request.remote_port && AddressText(peer) == request.remote_addr)
            return fd;
    }
    return -1;
}

bool PeerHungUp(int fd) {
    pollfd watched{fd, POLLRDHUP, 0};
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// The body's type, removed so that a content provider can set it once again.
std::string TakeContentType(httplib::Response& response) {
    std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    return type;
}

std::string HostInAddress(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

struct DevBackend::State {
    explicit State(DevBackendOptions options)
        : options(std::move(options)),
          statistics(this->options.statisticsToken.empty() ? HubSettings::Current().StatisticsToken()
                                                           : this->options.statisticsToken),
          accounts(this->options.accessTokenLifetime, this->options.refreshTokenLifetime),
          faults(this->options.faults) {}

    DevBackendOptions options;
    StatisticsRoute statistics;
    AccountServerRoute accounts;
    std::optional<DevBackendContent> content;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    int port = 0;
    std::string baseAddress;

    mutable std::mutex mutex;
    std::condition_variable released;
    mutable std::condition_variable recorded;
    bool stopping = false;
    std::vector<BackendFault> faults;
    std::deque<std::string> requests;
    std::optional<std::string> faultFileText;
    std::vector<BackendFault> fileFaults;

    void Log(const std::string& line) const {
        if (options.log) options.log(line);
    }

    std::vector<BackendFault> ReadFaultFile() {
        const std::filesystem::path file = options.contentFolder / "faults.json";
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            faultFileText.reset();
            fileFaults.clear();
            return fileFaults;
        }
        std::string text;
        try {
            text = DevBackendContent::ReadFile(file);
        } catch (const platform::IOException&) {
            return {};
        }
        if (faultFileText == text) return fileFaults;
        faultFileText = text;
        fileFaults.clear();
        try {
            const auto document = nlohmann::ordered_json::parse(text);
            if (!document.is_object()) throw platform::FormatException("expected an object");
            for (const auto& [pattern, kind] : document.items()) {
                auto fault = kind.is_string() ? BackendFault::TryMake(pattern, kind.get<std::string>())
                                              : std::nullopt;
                if (!fault) throw platform::FormatException("bad fault for \"" + pattern + "\"");
                fileFaults.push_back(*std::move(fault));
            }
        } catch (const std::exception& failure) {
            fileFaults.clear();
            Log("faults.json ignored: " + std::string(failure.what()));
        }
        return fileFaults;
    }

    std::optional<BackendFault> Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        requests.push_back(request.target);
        if (requests.size() > kRememberedRequests) requests.pop_front();
        recorded.notify_all();
        for (const BackendFault& fault : faults)
            if (fault.Matches(request.path, request.target)) return fault;
        for (const BackendFault& fault : ReadFaultFile())
            if (fault.Matches(request.path, request.target)) return fault;
        return std::nullopt;
    }

    // Waits up to `delay`; false once the backend is stopping.
    bool Pause(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        return !released.wait_for(lock, delay, [this] { return stopping; });
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const auto fault = Record(request);
        if (request.method != "GET" && request.method != "HEAD" &&
            !StatisticsRoute::Takes(request.method, request.path) &&
            !AccountServerRoute::Takes(request.method, request.path)) {
            SetJson(response, 405, MessageJson("Method not allowed"));
        } else if (!fault) {
            Answer(request, response);
        } else {
            ApplyFault(*fault, request, response);
        }
        const bool unanswered = fault && fault->kind == BackendFaultKind::Silent;
        Log(request.method + " " + request.target + " -> " +
            (unanswered ? "no answer" : std::to_string(response.status)) +
            (fault ? " [fault " + fault->ToString() + "]" : ""));
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        if (auto reply = statistics.Answer(request.method, path, request.get_header_value("Authorization"),
                                           request.get_header_value("Content-Type"), request.body))
            return SetJson(response, reply->status, std::move(reply->body));
        if (auto reply = accounts.Answer(request.method, path, request.get_header_value("Authorization"), request.body))
            return SetJson(response, reply->status, std::move(reply->body));
        if (auto reply = RemoteConfigRoute::Answer(options.contentFolder, path))
            return SetJson(response, reply->status, WithBase(std::move(reply->body)));
        if (path == RoutesPage::Path) {
            response.status = 200;
            response.set_content(RoutesPage::Html(baseAddress, FirstCategoryId()), std::string(RoutesPage::ContentType));
        } else if (path == "/ping") {
            SetJson(response, 200, MessageJson("pong"));
        } else if (path == "/catalog") {
            const auto page = PageOf(request);
            if (!page) return SetJson(response, 400, MessageJson("Invalid page"));
            const auto document = content->CatalogPage(*page, options.catalogPageSize);
            if (!document) return SetJson(response, 404, MessageJson("No catalog"));
            SetJson(response, 200, WithBase(CatalogJson::Write(*document)));
        } else if (path == "/catalog/categories") {
            const auto document = content->Categories();
            if (!document) return SetJson(response, 404, MessageJson("No categories"));
            SetJson(response, 200, WithBase(CatalogJson::Write(*document)));
        } else if (platform::StartsWith(path, kCategoryPrefix)) {
            const auto page = PageOf(request);
            if (!page) return SetJson(response, 400, MessageJson("Invalid page"));
            const auto document = content->CategoryPage(path.substr(kCategoryPrefix.size()),
                                                         *page, options.categoryPageSize);
            if (!document) return SetJson(response, 404, MessageJson("Category not found"));
            SetJson(response, 200, WithBase(CatalogJson::Write(*document)));
        } else {
            auto file = content->Resolve(path);
            for (const auto& folder : options.moreFileFolders) {
                if (file) break;
                file = DevBackendContent::ResolveIn(folder, path);
            }
            if (!file) return SetJson(response, 404, MessageJson("Not found"));
            std::string bytes = DevBackendContent::ReadFile(*file);
            if (DevBackendContent::IsJson(*file)) bytes = WithBase(std::move(bytes));
            response.status = 200;
            response.set_content(std::move(bytes), DevBackendContent::ContentType(*file));
        }
    }

    std::optional<std::string> FirstCategoryId() const {
        const auto categories = content->Categories();
        if (!categories || !categories->data) return std::nullopt;
        for (const CategoryDTO& category : *categories->data)
            if (category.id) return category.id;
        return std::nullopt;
    }

    std::string WithBase(std::string text) const {
        return platform::ReplaceAll(std::move(text), DevBackendContent::kBasePlaceholder,
                                    baseAddress);
    }

    void ApplyFault(const BackendFault& fault, const httplib::Request& request,
                    httplib::Response& response) {
        switch (fault.kind) {
            case BackendFaultKind::Status:
                return SetJson(response, fault.status,
                               MessageJson("fault " + std::to_string(fault.status)));
            case BackendFaultKind::Body:
                return SetJson(response, 200, fault.body);
            case BackendFaultKind::Silent:
                response.status = 500;
                return HoldSilently(request);
            case BackendFaultKind::Bom:
                Answer(request, response);
                response.body.insert(0, kByteOrderMark);
                return;
            case BackendFaultKind::Slow:
                Answer(request, response);
                return Dribble(response, std::chrono::milliseconds(fault.delayMilliseconds));
            case BackendFaultKind::Delay:
                if (Pause(std::chrono::milliseconds(fault.delayMilliseconds))) Answer(request, response);
                return;
            case BackendFaultKind::Reset:
                Answer(request, response);
                return BreakOff(response);
        }
    }

    // Keeps the request unanswered until the backend stops or the client hangs up, then
    // drops the connection so that nothing reaches the client.
    void HoldSilently(const httplib::Request& request) {
        const int fd = ConnectionSocketOf(request);
        std::unique_lock lock(mutex);
        while (!released.wait_for(lock, kSilentPollInterval, [this] { return stopping; })) {
            if (fd >= 0 && PeerHungUp(fd)) break;
        }
        if (fd >= 0) shutdown(fd, SHUT_RDWR);
    }

    void Dribble(httplib::Response& response, std::chrono::milliseconds delay) {
        if (response.body.empty()) return;
        auto body = std::make_shared<std::string>(std::move(response.body));
        response.body.clear();
        const std::string type = TakeContentType(response);
        response.set_content_provider(
            body->size(), type,
            [this, body, delay](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (!Pause(delay)) return false;
                sink.write(body->data() + offset, std::min(length, BackendFault::kSlowChunkBytes));
                return true;
            });
    }

    // Headers and the first half of the body, then the connection is closed.
    void BreakOff(httplib::Response& response) {
        auto body = std::make_shared<std::string>(std::move(response.body));
        response.body.clear();
        const std::string type = TakeContentType(response);
        const std::size_t half = body->size() / 2;
        response.set_content_provider(
            std::max<std::size_t>(body->size(), 1), type,
            [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset != 0 || half == 0) return false;
                sink.write(body->data(), half);
                return true;
            });
    }
};

DevBackend::DevBackend(DevBackendOptions options)
    : state_(std::make_shared<State>(std::move(options))) {
    if (state_->options.catalogPageSize == 0 || state_->options.categoryPageSize == 0)
        throw platform::ArgumentOutOfRangeException("pageSize", "Page sizes start at 1.");
    if (state_->options.publicBase.find_first_of("\"\\") != std::string::npos)
        throw platform::ArgumentException("The public base address cannot hold quotes or "
                                          "backslashes.", "publicBase");
}

DevBackend::~DevBackend() { Stop(); }

int DevBackend::Start(int port) {
    State& state = *state_;
    if (state.server) throw platform::InvalidOperationException("The backend is already started.");
    state.content.emplace(state.options.contentFolder);

    auto server = std::make_unique<httplib::Server>();
    // The library takes ownership of the queue it is handed.
    server->new_task_queue = [] {
        return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release();
    };
    server->set_keep_alive_max_count(1);
    // The library's default also shares the port (SO_REUSEPORT), which would let a second
    // backend on the same port take half of the connections.
    server->set_socket_options([](int fd) {
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        try {
            state.Handle(request, response);
        } catch (const std::exception& error) {
            SetJson(response, 500, MessageJson(error.what()));
        }
    };
    // Requests with a body reach a route of their own: the body is read only after the
    // pre-routing handler.
    server->Post(std::string(StatisticsRoute::Path), handle);
    for (const char* path : AccountServerRoute::PostPaths) server->Post(path, handle);
    server->set_pre_routing_handler([handle](const httplib::Request& request, httplib::Response& response) {
        if (StatisticsRoute::Takes(request.method, request.path) ||
            (request.method == "POST" && AccountServerRoute::Takes(request.method, request.path)))
            return httplib::Server::HandlerResponse::Unhandled;
        handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    const std::string& host = state.options.host;
    const int bound = port == 0 ? server->bind_to_any_port(host)
                                : (server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        throw platform::IOException("Cannot listen on " + host + ":" + std::to_string(port));

    {
        std::lock_guard lock(state.mutex);
        state.stopping = false;
    }
    state.port = bound;
    state.baseAddress = state.options.publicBase.empty() ? Address() : state.options.publicBase;
    state.server = std::move(server);
    state.listenEnded = false;
    state.thread = std::thread([&state] {
        state.server->listen_after_bind();
        state.listenEnded = true;
    });
    // Stopping before the listen loop has begun would be lost and leave it running.
    while (!state.server->is_running() && !state.listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void DevBackend::Stop() {
    State& state = *state_;
    if (!state.server) return;
    {
        std::lock_guard lock(state.mutex);
        state.stopping = true;
    }
    state.released.notify_all();
    state.server->stop();
    if (state.thread.joinable()) state.thread.join();
    state.server.reset();
}

int DevBackend::Port() const { return state_->port; }

const StatisticsRoute& DevBackend::Statistics() const { return state_->statistics; }

std::string DevBackend::Address() const {
    return "http://" + HostInAddress(state_->options.host) + ":" + std::to_string(state_->port);
}

void DevBackend::ExpireRefreshTokens() { state_->accounts.ExpireRefreshTokens(); }

void DevBackend::AddFault(BackendFault fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults.push_back(std::move(fault));
}

void DevBackend::ClearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
}

std::vector<std::string> DevBackend::Requests() const {
    std::lock_guard lock(state_->mutex);
    return {state_->requests.begin(), state_->requests.end()};
}

bool DevBackend::WaitForRequest(std::string_view target,
                                std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->recorded.wait_for(lock, timeout, [&] {
        return std::find(state_->requests.begin(), state_->requests.end(), target) !=
               state_->requests.end();
    });
}

}  // namespace hub
