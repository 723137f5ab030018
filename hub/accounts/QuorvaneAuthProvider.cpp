#include "hub/accounts/QuorvaneAuthProvider.h"

#include <fmt/format.h>

#include "hub/accounts/MessageContainer.h"
#include "hub/server/DefaultHttpServerProvider.h"
#include "platform/engine/EngineLog.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpExceptions.h"
#include "platform/net/HttpStatusCode.h"

namespace hub {

namespace {

using State = QuorvaneAuthProvider::State;
using Request = std::function<platform::Task<OptionalResponse>()>;

constexpr const char* kSignInPath = "/auth/master";
constexpr const char* kRefreshPath = "/refresh";
constexpr const char* kUserPath = "/user";
constexpr const char* kPingPath = "/ping";

void Write(platform::LogType type, const std::string& text) { platform::EngineLogger::Default().Log(type, text); }

std::string StatusName(int status) {
    return status == 0 ? std::string() : platform::HttpStatusCodeText(status);
}

// Transport failures of the exchange are an answer that never came.
platform::Task<OptionalResponse> WithoutTransportErrors(std::shared_ptr<IServerProvider> server, std::string body,
                                                        platform::CancellationToken token) {
    OptionalResponse answer;
    try {
        answer = co_await server->PostAsync(kSignInPath, std::move(body), token);
    } catch (const platform::HttpRequestException& error) {
        Write(platform::LogType::Warning, "[QuorvaneAUTHProvider] Sign In transport error: " + error.Message());
    }
    co_return answer;
}

// Only a missing answer is tried again; a cancelled token makes no further request.
platform::Task<OptionalResponse> PerformTrialAttempts(Request request, std::string debugInfo,
                                                      platform::CancellationToken token) {
    OptionalResponse answer;
    for (int attempt = 0; attempt < QuorvaneAuthProvider::AttemptRequestCount; ++attempt) {
        if (token.IsCancellationRequested()) break;
        answer = co_await request();
        if (answer) co_return answer;
        Write(platform::LogType::Warning, "[QuorvaneAUTHProvider] In " + debugInfo + " Unsuccessful request!");
    }
    co_return answer;
}

AuthResult ProcessSuccessResult(State& state, const platform::HttpResponseMessage& response,
                                platform::CancellationToken token) {
    if (token.IsCancellationRequested()) return AuthResult::Unknown;
    const auto pair = TokenContainer::FromJson(response.content);
    if (!pair || !pair->IsComplete()) {
        Write(platform::LogType::Error, "[QuorvaneAUTHProvider] Auth Error: (200)OK answer without both tokens");
        return AuthResult::Failed;
    }
    state._tokenContainer = *pair;
    return AuthResult::Success;
}

AuthResult ProcessFailedResult(const platform::HttpResponseMessage& response, platform::CancellationToken token) {
    if (token.IsCancellationRequested()) return AuthResult::Unknown;
    // The server's reason is not used; a body that is no JSON changes nothing.
    try {
        MessageContainer::FromJson(response.content);
    } catch (const platform::FormatException&) {
    }
    return AuthResult::Failed;
}

AuthResult ProcessTokenResult(State& state, const OptionalResponse& response, platform::CancellationToken token) {
    const int status = response ? response->statusCode : 0;
    if (status != 200)
        Write(platform::LogType::Error,
              fmt::format("[QuorvaneAUTHProvider] Auth Error: ({}){}", status, StatusName(status)));
    if (!response) return AuthResult::NotConfirm;
    switch (status) {
        case 200: return ProcessSuccessResult(state, *response, token);
        case 401:
        case 403: return ProcessFailedResult(*response, token);
        case 410: return AuthResult::Expired;
        default:
            Write(platform::LogType::Error,
                  fmt::format("[QuorvaneAUTHProvider] Unknown result status code: ({}){}", status, StatusName(status)));
            return AuthResult::Unknown;
    }
}

platform::Task<AuthResult> SignIn(std::shared_ptr<State> state, std::optional<std::string> idToken,
                                  platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return AuthResult::Unknown;
    nlohmann::ordered_json body;
    body["token"] = idToken ? nlohmann::ordered_json(*idToken) : nlohmann::ordered_json();
    body["type"] = "google";
    const std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    auto server = state->_server;
    // Named, not a temporary of the await expression, which the compiler would free twice.
    Request request = [server, text, token] { return WithoutTransportErrors(server, text, token); };
    auto answer = co_await PerformTrialAttempts(std::move(request), "Sign In", token);
    if (token.IsCancellationRequested()) co_return AuthResult::Unknown;
    co_return ProcessTokenResult(*state, answer, token);
}

platform::Task<AuthResult> Refresh(std::shared_ptr<State> state, platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return AuthResult::Unknown;
    const HeaderDictionary headers{{"Authorization", state->_tokenContainer.refreshToken.value_or("")}};
    auto server = state->_server;
    Request request = [server, headers, token] { return server->PostAsync(kRefreshPath, "", token, headers); };
    auto answer = co_await PerformTrialAttempts(std::move(request), "Refresh", token);
    if (token.IsCancellationRequested()) co_return AuthResult::Unknown;
    co_return ProcessTokenResult(*state, answer, token);
}

platform::Task<std::optional<UserInfo>> UserInfoOf(std::shared_ptr<State> state, platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return std::nullopt;
    const HeaderDictionary headers{{"Authorization", state->_tokenContainer.accessToken.value_or("")}};
    const auto answer = co_await state->_server->GetAsync(kUserPath, token, headers);
    if (token.IsCancellationRequested() || !answer || answer->statusCode != 200) co_return std::nullopt;
    co_return UserInfo::FromJson(answer->content);
}

platform::Task<std::optional<std::string>> PingOf(std::shared_ptr<State> state, platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return std::nullopt;
    const auto answer = co_await state->_server->GetAsync(kPingPath, token);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    if (!answer || answer->statusCode != 200) co_return std::string();
    const auto message = MessageContainer::FromJson(answer->content);
    co_return message ? message->message : std::nullopt;
}

}  // namespace

QuorvaneAuthProvider::QuorvaneAuthProvider(std::shared_ptr<IServerProvider> server)
    : state_(std::make_shared<State>(State{std::move(server), {}})) {}

QuorvaneAuthProvider::QuorvaneAuthProvider(const HubSettings& settings)
    : QuorvaneAuthProvider(std::make_shared<DefaultHttpServerProvider>(
          settings.AccountServerUrl(), std::make_shared<const platform::HttpClient>(settings.AccountTimeoutSeconds()))) {}

platform::Task<AuthResult> QuorvaneAuthProvider::SignInWithGoogleAsync(std::optional<std::string> googleIdToken,
                                                                       std::optional<std::string>,
                                                                       platform::CancellationToken token) {
    return SignIn(state_, std::move(googleIdToken), std::move(token));
}

platform::Task<AuthResult> QuorvaneAuthProvider::RefreshTokenAsync(platform::CancellationToken token) {
    return Refresh(state_, std::move(token));
}

platform::Task<std::optional<UserInfo>> QuorvaneAuthProvider::GetUserInfoAsync(platform::CancellationToken token) {
    return UserInfoOf(state_, std::move(token));
}

platform::Task<std::optional<std::string>> QuorvaneAuthProvider::Ping(platform::CancellationToken token) {
    return PingOf(state_, std::move(token));
}

std::optional<std::string> QuorvaneAuthProvider::AccessToken() const { return state_->_tokenContainer.accessToken; }

}  // namespace hub
