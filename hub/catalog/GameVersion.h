#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hub {

// A game's version: two to four non-negative 32-bit decimal components.
class GameVersion {
public:
    // Dot-separated ASCII digits only ("1.2", "01.2.3.4"); anything else gives nothing.
    static std::optional<GameVersion> TryParse(std::string_view text);

    std::span<const std::int32_t> Components() const { return {components_.data(), count_}; }

    // Components in decimal without leading zeros, joined by ".".
    std::string ToString() const;

    bool operator==(const GameVersion&) const = default;

private:
    GameVersion() = default;

    std::array<std::int32_t, 4> components_{};
    std::size_t count_ = 0;
};

}  // namespace hub
