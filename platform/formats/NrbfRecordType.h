#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// The one-byte codes of the .NET binary object-graph format (MS-NRBF).

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

template <>
struct EnumNames<NrbfRecordType> {
    static constexpr std::array<std::pair<NrbfRecordType, std::string_view>, 20> entries{{
        {NrbfRecordType::SerializedStreamHeader, "SerializedStreamHeader"},
        {NrbfRecordType::ClassWithId, "ClassWithId"},
        {NrbfRecordType::SystemClassWithMembers, "SystemClassWithMembers"},
        {NrbfRecordType::ClassWithMembers, "ClassWithMembers"},
        {NrbfRecordType::SystemClassWithMembersAndTypes, "SystemClassWithMembersAndTypes"},
        {NrbfRecordType::ClassWithMembersAndTypes, "ClassWithMembersAndTypes"},
        {NrbfRecordType::BinaryObjectString, "BinaryObjectString"},
        {NrbfRecordType::BinaryArray, "BinaryArray"},
        {NrbfRecordType::MemberPrimitiveTyped, "MemberPrimitiveTyped"},
        {NrbfRecordType::MemberReference, "MemberReference"},
        {NrbfRecordType::ObjectNull, "ObjectNull"},
        {NrbfRecordType::MessageEnd, "MessageEnd"},
        {NrbfRecordType::BinaryLibrary, "BinaryLibrary"},
        {NrbfRecordType::ObjectNullMultiple256, "ObjectNullMultiple256"},
        {NrbfRecordType::ObjectNullMultiple, "ObjectNullMultiple"},
        {NrbfRecordType::ArraySinglePrimitive, "ArraySinglePrimitive"},
        {NrbfRecordType::ArraySingleObject, "ArraySingleObject"},
        {NrbfRecordType::ArraySingleString, "ArraySingleString"},
        {NrbfRecordType::MethodCall, "MethodCall"},
        {NrbfRecordType::MethodReturn, "MethodReturn"},
    }};
};

// How a class member or an array element is typed.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

template <>
struct EnumNames<NrbfBinaryType> {
    static constexpr std::array<std::pair<NrbfBinaryType, std::string_view>, 8> entries{{
        {NrbfBinaryType::Primitive, "Primitive"},
        {NrbfBinaryType::String, "String"},
        {NrbfBinaryType::Object, "Object"},
        {NrbfBinaryType::SystemClass, "SystemClass"},
        {NrbfBinaryType::Class, "Class"},
        {NrbfBinaryType::ObjectArray, "ObjectArray"},
        {NrbfBinaryType::StringArray, "StringArray"},
        {NrbfBinaryType::PrimitiveArray, "PrimitiveArray"},
    }};
};

enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

template <>
struct EnumNames<NrbfPrimitiveType> {
    static constexpr std::array<std::pair<NrbfPrimitiveType, std::string_view>, 17> entries{{
        {NrbfPrimitiveType::Boolean, "Boolean"},
        {NrbfPrimitiveType::Byte, "Byte"},
        {NrbfPrimitiveType::Char, "Char"},
        {NrbfPrimitiveType::Decimal, "Decimal"},
        {NrbfPrimitiveType::Double, "Double"},
        {NrbfPrimitiveType::Int16, "Int16"},
        {NrbfPrimitiveType::Int32, "Int32"},
        {NrbfPrimitiveType::Int64, "Int64"},
        {NrbfPrimitiveType::SByte, "SByte"},
        {NrbfPrimitiveType::Single, "Single"},
        {NrbfPrimitiveType::TimeSpan, "TimeSpan"},
        {NrbfPrimitiveType::DateTime, "DateTime"},
        {NrbfPrimitiveType::UInt16, "UInt16"},
        {NrbfPrimitiveType::UInt32, "UInt32"},
        {NrbfPrimitiveType::UInt64, "UInt64"},
        {NrbfPrimitiveType::Null, "Null"},
        {NrbfPrimitiveType::String, "String"},
    }};
};

enum class NrbfBinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

template <>
struct EnumNames<NrbfBinaryArrayType> {
    static constexpr std::array<std::pair<NrbfBinaryArrayType, std::string_view>, 6> entries{{
        {NrbfBinaryArrayType::Single, "Single"},
        {NrbfBinaryArrayType::Jagged, "Jagged"},
        {NrbfBinaryArrayType::Rectangular, "Rectangular"},
        {NrbfBinaryArrayType::SingleOffset, "SingleOffset"},
        {NrbfBinaryArrayType::JaggedOffset, "JaggedOffset"},
        {NrbfBinaryArrayType::RectangularOffset, "RectangularOffset"},
    }};
};

}  // namespace platform
