#include "app/devbackend/AccountServerRoute.h"

#include <nlohmann/json.hpp>

#include "platform/core/Guid.h"
#include "platform/sdk/googlesignin/SimulatedGoogleAccount.h"

namespace hub {

namespace {

constexpr std::string_view kSignInPath = AccountServerRoute::PostPaths[0];
constexpr std::string_view kRefreshPath = AccountServerRoute::PostPaths[1];
constexpr std::string_view kUserPath = "/user";

AccountServerRoute::Reply Message(int status, std::string_view message) {
    return {status, nlohmann::json{{"message", message}}.dump()};
}

std::string NewToken() {
    std::string token = platform::NewGuid() + platform::NewGuid();
    std::erase(token, '-');
    return token;
}

}  // namespace

AccountServerRoute::AccountServerRoute(std::chrono::seconds accessTokenLifetime,
                                       std::chrono::seconds refreshTokenLifetime)
    : accessTokenLifetime_(accessTokenLifetime), refreshTokenLifetime_(refreshTokenLifetime) {}

bool AccountServerRoute::Takes(std::string_view method, std::string_view path) {
    return (method == "POST" && (path == kSignInPath || path == kRefreshPath)) || (method == "GET" && path == kUserPath);
}

std::optional<AccountServerRoute::Reply> AccountServerRoute::Answer(std::string_view method, std::string_view path,
                                                                    const std::string& authorization,
                                                                    std::string_view body) {
    if (!Takes(method, path)) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (path == kSignInPath) return SignIn(body);
    if (path == kRefreshPath) return Refresh(authorization);
    return Profile(authorization);
}

void AccountServerRoute::ExpireRefreshTokens() {
    std::lock_guard lock(mutex_);
    for (auto& [token, issued] : refreshTokens_) issued.expires = Clock::now() - std::chrono::seconds(1);
}

AccountServerRoute::Reply AccountServerRoute::SignIn(std::string_view body) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object() || !document.contains("type") || document["type"] != "google" ||
        !document.contains("token"))
        return Message(400, "Expected {\"token\": ..., \"type\": \"google\"}");
    const auto& idToken = document["token"];
    const auto google = idToken.is_string()
                            ? platform::googlesignin::SimulatedGoogleAccount::FromIdToken(idToken.get<std::string>())
                            : std::nullopt;
    if (!google) return Message(401, "Invalid Google token");
    auto& account = accounts_[google->userId];
    if (account.id == 0) {
        account.id = ++lastId_;
        account.username = google->displayName;
        account.email = google->email;
    }
    return IssuePair(google->userId);
}

AccountServerRoute::Reply AccountServerRoute::Refresh(const std::string& refreshToken) {
    const auto found = refreshTokens_.find(refreshToken);
    if (refreshToken.empty() || found == refreshTokens_.end()) return Message(401, "Invalid refresh token");
    if (found->second.expires <= Clock::now()) return Message(410, "Refresh token expired");
    const std::string googleUserId = found->second.googleUserId;
    refreshTokens_.erase(found);
    return IssuePair(googleUserId);
}

AccountServerRoute::Reply AccountServerRoute::Profile(const std::string& accessToken) {
    const auto found = accessTokens_.find(accessToken);
    if (accessToken.empty() || found == accessTokens_.end() || found->second.expires <= Clock::now())
        return Message(401, "Invalid access token");
    const Account& account = accounts_.at(found->second.googleUserId);
    return {200, nlohmann::json{{"id", account.id},
                                {"isActive", true},
                                {"username", account.username},
                                {"email", account.email}}
                     .dump()};
}

AccountServerRoute::Reply AccountServerRoute::IssuePair(const std::string& googleUserId) {
    const auto now = Clock::now();
    std::erase_if(accessTokens_, [now](const auto& entry) { return entry.second.expires <= now; });
    const std::string accessToken = NewToken();
    const std::string refreshToken = NewToken();
    accessTokens_[accessToken] = {googleUserId, now + accessTokenLifetime_};
    refreshTokens_[refreshToken] = {googleUserId, now + refreshTokenLifetime_};
    return {200, nlohmann::json{{"accessToken", accessToken}, {"refreshToken", refreshToken}}.dump()};
}

}  // namespace hub
