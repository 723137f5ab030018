#pragma once

#include <cstdint>
#include <vector>

#include "platform/formats/NrbfValue.h"

namespace platform {

// Writes one object graph as the runtime's binary formatter lays it out: a
// serialization header (root id 1), the root record, then every object the root
// refers to in the order it was first met, and the message end record.
// Libraries are announced once, just before the first record that names them;
// a repeated class layout is written as ClassWithId. Ids come from one counter,
// starting at 1 with the root.
//
// - A class becomes (System)ClassWithMembersAndTypes; members of a primitive
//   type are written in place, strings as BinaryObjectString in place, other
//   objects as a MemberReference to a record that follows.
// - A primitive root is written boxed, as the runtime's System.<Type> class with
//   its one member "m_value"; a primitive in an Object slot as MemberPrimitiveTyped.
// - NrbfPrimitiveArray -> ArraySinglePrimitive; NrbfArray of strings ->
//   ArraySingleString, of objects -> ArraySingleObject, of classes -> BinaryArray.
//   Runs of nulls in arrays become ObjectNullMultiple256 / ObjectNullMultiple.
//
// A null root raises ArgumentNullException("graph"); a value its declared type
// does not admit raises ArgumentException.
class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const NrbfValue& root);
};

}  // namespace platform
