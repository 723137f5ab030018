#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform::admob {

// The ad network's own records, as its client library hands them over.

struct AdError {
    int Code = 0;
    std::string Message;
};

// Revenue of one impression: micros of the currency.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

// The network's fixed banner places (numbered as the network numbers them).
enum class AdPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

struct AdSize {
    int Width = 320;
    int Height = 50;
    static AdSize Banner() { return {320, 50}; }
};

enum class AdapterState : std::uint8_t { NotReady = 0, Ready = 1 };

// What the network reports once it has started: each mediation adapter by name.
struct InitializationStatus {
    std::map<std::string, AdapterState> Adapters;
};

}  // namespace platform::admob
