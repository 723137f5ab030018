#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/NrbfFormatException.h"
#include "platform/formats/NrbfValue.h"

namespace platform {

struct NrbfReaderSettings {
    std::size_t maxDepth = 32;                // nesting of classes and arrays, the root being 1
    std::size_t maxStringLength = 1u << 20;   // UTF-8 bytes of one string or name
    std::size_t maxArrayLength = 1u << 24;    // elements of one array, members of one class
    std::size_t maxRecordCount = 100'000;     // records; each null of a null run counts as one
};

// A class the reader accepts: its name, its library (none for the runtime's own
// classes) and its members, names and declared types, in order.
struct NrbfClassLayout {
    std::string name;
    std::optional<std::string> library;
    std::vector<std::pair<std::string, NrbfMemberType>> members;

    static NrbfClassLayout Of(const NrbfClass& instance);

    friend bool operator==(const NrbfClassLayout&, const NrbfClassLayout&) = default;
};

// Reads one MS-NRBF message into values. It accepts the records the writer
// produces (plus inline class records and BinaryArray of one dimension), the
// runtime's boxed primitives (System.Int32 with "m_value", ...), and only the
// classes it was given, with exactly their members. Every object must be
// referenced exactly once (no shared or cyclic references). Anything else, and
// anything past the settings' limits, raises NrbfFormatException. Bytes after
// the message end record are ignored.
class NrbfReader {
public:
    explicit NrbfReader(std::vector<NrbfClassLayout> allowedClasses = {},
                        NrbfReaderSettings settings = {});

    NrbfValue Read(std::span<const std::uint8_t> bytes) const;

private:
    std::vector<NrbfClassLayout> allowedClasses_;
    NrbfReaderSettings settings_;
};

}  // namespace platform
