#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace nrbftest {

// Hand assembly of MS-NRBF bytes, field by field, as the published record
// layouts give them.
class Bytes {
public:
    Bytes& U8(std::initializer_list<int> values) {
        for (int value : values) bytes_.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }

    // INT32, little-endian.
    Bytes& I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }

    Bytes& Raw(std::string_view text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }

    // LengthPrefixedString of fewer than 128 bytes: one length byte, then the bytes.
    Bytes& Str(std::string_view text) {
        if (text.size() >= 128) throw std::invalid_argument("one-byte length prefixes only");
        bytes_.push_back(static_cast<std::uint8_t>(text.size()));
        return Raw(text);
    }

    // SerializationHeaderRecord as the binary formatter writes it: root id, header id -1, 1.0.
    Bytes& Header(std::int32_t rootId = 1) { return U8({0x00}).I32(rootId).I32(-1).I32(1).I32(0); }

    Bytes& End() { return U8({0x0B}); }

    Bytes& Append(const std::vector<std::uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    const std::vector<std::uint8_t>& Get() const { return bytes_; }
    operator const std::vector<std::uint8_t>&() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace nrbftest
