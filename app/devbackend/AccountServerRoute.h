#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace hub {

// The account server's routes (GET /ping is the backend's own):
//   POST /auth/master  {"token": ID_TOKEN, "type": "google"}
//                      200 {"accessToken","refreshToken"}; 400 for a malformed body;
//                      401 for a token that is no simulated Google id token
//   POST /refresh      "Authorization: REFRESH_TOKEN" (raw)
//                      200 a new pair, the old refresh token spent; 401 unknown; 410 expired
//   GET  /user         "Authorization: ACCESS_TOKEN" (raw)
//                      200 {"id","isActive","username","email"}; 401 unknown or expired
// Tokens are random, issued and rotated here, and kept in memory only; the id
// tokens are those of the simulated Google sign-in, which names its account. Thread-safe.
class AccountServerRoute {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };

    static constexpr std::array<const char*, 2> PostPaths{"/auth/master", "/refresh"};

    AccountServerRoute(std::chrono::seconds accessTokenLifetime, std::chrono::seconds refreshTokenLifetime);

    // Whether the method and path are one of the routes above.
    static bool Takes(std::string_view method, std::string_view path);
    // The reply; absent for a request that is none of the routes.
    std::optional<Reply> Answer(std::string_view method, std::string_view path, const std::string& authorization,
                                std::string_view body);

    // Every refresh token issued so far answers 410 from now on.
    void ExpireRefreshTokens();

private:
    using Clock = std::chrono::steady_clock;
    struct Account {
        std::uint64_t id = 0;
        std::string username;
        std::string email;
    };
    struct Issued {
        std::string googleUserId;
        Clock::time_point expires;
    };

    Reply SignIn(std::string_view body);
    Reply Refresh(const std::string& refreshToken);
    Reply Profile(const std::string& accessToken);
    Reply IssuePair(const std::string& googleUserId);

    std::chrono::seconds accessTokenLifetime_;
    std::chrono::seconds refreshTokenLifetime_;
    std::mutex mutex_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, Issued> accessTokens_;
    std::map<std::string, Issued> refreshTokens_;
    std::uint64_t lastId_ = 0;
};

}  // namespace hub
