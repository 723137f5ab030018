#include "platform/formats/NrbfWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "tests/platform/formats/NrbfBytes.h"

using namespace platform;
using nrbftest::Bytes;

namespace {

constexpr const char* kShop = "Shop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfClass Item(std::int32_t id, std::string name) {
    NrbfClass item{"Shop.Item", kShop, {}};
    item.AddPrimitive("Id", id).AddString("Name", std::move(name));
    return item;
}

}  // namespace

TEST(NrbfWriterTest, WritesAStringAlone) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x06}).I32(1).Str("Hello World")  // BinaryObjectString
                              .End();
    EXPECT_EQ(NrbfWriter::Write("Hello World"), expected.Get());
}

TEST(NrbfWriterTest, WritesAClassWithAnIntAndAStringMember) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x0C}).I32(2).Str(kShop)  // BinaryLibrary
                              .U8({0x05}).I32(1).Str("Shop.Item")  // ClassWithMembersAndTypes
                              .I32(2).Str("Id").Str("Name")        // member count, names
                              .U8({0x00, 0x01})                    // Primitive, String
                              .U8({0x08})                          // Int32
                              .I32(2)                              // library id
                              .I32(12)                             // Id, untyped
                              .U8({0x06}).I32(3).Str("Sword")      // Name
                              .End();
    EXPECT_EQ(NrbfWriter::Write(Item(12, "Sword")), expected.Get());
}

TEST(NrbfWriterTest, WritesAnIntArray) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x0F}).I32(1).I32(3).U8({0x08})  // ArraySinglePrimitive of Int32
                              .I32(1).I32(2).I32(3)
                              .End();
    EXPECT_EQ(NrbfWriter::Write(std::vector<std::int32_t>{1, 2, 3}), expected.Get());
}

// The published structure example: the one argument of a remote call, an
// Address with four string fields, in an object array. The records after the
// method call record are the published ones, byte for byte.
TEST(NrbfWriterTest, WritesThePublishedAddressExample) {
    const std::string library =
        "DOJRemotingMetadata, Version=1.0.2622.31326, Culture=neutral, PublicKeyToken=null";
    NrbfClass address{"DOJRemotingMetadata.Address", library, {}};
    address.AddString("Street", "One Microsoft Way")
        .AddString("City", "Redmond")
        .AddString("State", "WA")
        .AddString("Zip", "98054");
    const NrbfValue args = NrbfArray{NrbfMemberType::Object(), {address}};

    const auto expected = Bytes()
                              .Header()
                              .U8({0x10}).I32(1).I32(1)  // ArraySingleObject, id 1, length 1
                              .U8({0x09}).I32(2)         // MemberReference to 2
                              .U8({0x0C}).I32(3).U8({0x51}).Raw(library)
                              .U8({0x05}).I32(2).U8({0x1B}).Raw("DOJRemotingMetadata.Address")
                              .I32(4).Str("Street").Str("City").Str("State").Str("Zip")
                              .U8({0x01, 0x01, 0x01, 0x01})
                              .I32(3)
                              .U8({0x06}).I32(4).U8({0x11}).Raw("One Microsoft Way")
                              .U8({0x06}).I32(5).U8({0x07}).Raw("Redmond")
                              .U8({0x06}).I32(6).U8({0x02}).Raw("WA")
                              .U8({0x06}).I32(7).U8({0x05}).Raw("98054")
                              .End();
    EXPECT_EQ(NrbfWriter::Write(args), expected.Get());
}

TEST(NrbfWriterTest, WritesAByteArrayAsOneArraySinglePrimitiveRecord) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x0F}).I32(1).I32(7).U8({0x02})  // Byte
                              .Raw("{\"a\":1}")
                              .End();
    const std::string json = "{\"a\":1}";
    EXPECT_EQ(NrbfWriter::Write(std::vector<std::uint8_t>(json.begin(), json.end())),
              expected.Get());
}

TEST(NrbfWriterTest, BoxesAPrimitiveRootAsTheRuntimeClass) {
    const auto expected = Bytes()
                              .Header()
                              .U8({0x04}).I32(1).Str("System.Int32")  // SystemClassWithMembersAndTypes
                              .I32(1).Str("m_value").U8({0x00, 0x08})
                              .I32(-7)
                              .End();
    EXPECT_EQ(NrbfWriter::Write(std::int32_t{-7}), expected.Get());

    const auto boxedDouble = Bytes()
                                 .Header()
                                 .U8({0x04}).I32(1).Str("System.Double")
                                 .I32(1).Str("m_value").U8({0x00, 0x06})
                                 .U8({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F})  // 1.5
                                 .End();
    EXPECT_EQ(NrbfWriter::Write(1.5), boxedDouble.Get());
}

// References are written after their holder, in the order first met; a repeated
// layout is a ClassWithId; nulls in arrays are run-length coded.
TEST(NrbfWriterTest, WritesANestedGraphInTheFormattersOrder) {
    NrbfClass inventory{"Shop.Inventory", kShop, {}};
    inventory.AddString("Owner", "Ann")
        .Add("Items", NrbfMemberType::Class("Shop.Item[]", kShop),
             NrbfArray{NrbfMemberType::Class("Shop.Item", kShop),
                       {Item(1, "Sword"), {}, {}, Item(2, "Shield")}})
        .Add("Tags", NrbfMemberType::StringArray(), NrbfArray{NrbfMemberType::String(), {"a", {}}})
        .Add("Extra", NrbfMemberType::Object(), true)
        .AddPrimitive("Count", std::int64_t{5});

    const auto expected =
        Bytes()
            .Header()
            .U8({0x0C}).I32(2).Str(kShop)
            .U8({0x05}).I32(1).Str("Shop.Inventory").I32(5)
            .Str("Owner").Str("Items").Str("Tags").Str("Extra").Str("Count")
            .U8({0x01, 0x04, 0x06, 0x02, 0x00})  // String, Class, StringArray, Object, Primitive
            .Str("Shop.Item[]").I32(2)           // Items: class name, library id
            .U8({0x09})                          // Count: Int64
            .I32(2)
            .U8({0x06}).I32(3).Str("Ann")
            .U8({0x09}).I32(4)                   // Items -> 4
            .U8({0x09}).I32(5)                   // Tags -> 5
            .U8({0x08, 0x01, 0x01})              // MemberPrimitiveTyped Boolean true
            .U8({0x05, 0, 0, 0, 0, 0, 0, 0})     // Count
            .U8({0x07}).I32(4).U8({0x00}).I32(1).I32(4)  // BinaryArray Single, rank 1, length 4
            .U8({0x04}).Str("Shop.Item").I32(2)
            .U8({0x09}).I32(6)
            .U8({0x0D, 0x02})                    // ObjectNullMultiple256: 2
            .U8({0x09}).I32(7)
            .U8({0x11}).I32(5).I32(2)            // ArraySingleString
            .U8({0x06}).I32(8).Str("a")
            .U8({0x0A})                          // ObjectNull
            .U8({0x05}).I32(6).Str("Shop.Item").I32(2).Str("Id").Str("Name")
            .U8({0x00, 0x01, 0x08}).I32(2)
            .I32(1).U8({0x06}).I32(9).Str("Sword")
            .U8({0x01}).I32(7).I32(6)            // ClassWithId, metadata of 6
            .I32(2).U8({0x06}).I32(10).Str("Shield")
            .End();
    EXPECT_EQ(NrbfWriter::Write(inventory), expected.Get());
}

TEST(NrbfWriterTest, CodesLongNullRunsAndLongStringLengths) {
    const auto nulls = Bytes()
                           .Header()
                           .U8({0x10}).I32(1).I32(300)
                           .U8({0x0E}).I32(300)  // ObjectNullMultiple
                           .End();
    EXPECT_EQ(NrbfWriter::Write(NrbfArray{NrbfMemberType::Object(),
                                          std::vector<NrbfValue>(300)}),
              nulls.Get());

    const std::string text(200, 'x');
    const auto longString = Bytes()
                                .Header()
                                .U8({0x06}).I32(1).U8({0xC8, 0x01})  // 200 = 0x48 | 0x80, 0x01
                                .Raw(text)
                                .End();
    EXPECT_EQ(NrbfWriter::Write(text), longString.Get());
}

TEST(NrbfWriterTest, RefusesANullRoot) {
    try {
        NrbfWriter::Write(NrbfValue());
        FAIL() << "accepted a null root";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "graph");
    }
}

TEST(NrbfWriterTest, RefusesValuesTheirDeclaredTypeDoesNotAdmit) {
    const auto member = [](NrbfMemberType type, NrbfValue value) {
        NrbfClass holder{"Shop.Holder", kShop, {}};
        holder.Add("Value", std::move(type), std::move(value));
        return NrbfValue(holder);
    };
    const std::pair<const char*, NrbfValue> cases[] = {
        {"int member holding a string",
         member(NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), "12")},
        {"int member holding a long",
         member(NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), std::int64_t{12})},
        {"string member holding an int", member(NrbfMemberType::String(), 12)},
        {"int array member holding bytes",
         member(NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
                std::vector<std::uint8_t>{1})},
        {"string array member holding an object array",
         member(NrbfMemberType::StringArray(), NrbfArray{NrbfMemberType::Object(), {}})},
        {"class member holding a string", member(NrbfMemberType::Class("Shop.Item", kShop), "x")},
        {"class member type without library", member(NrbfMemberType::Class("Shop.Item", ""), {})},
        {"decimal member type", member(NrbfMemberType::Primitive(NrbfPrimitiveType::Decimal), {})},
        {"string array holding a class", NrbfArray{NrbfMemberType::String(), {Item(1, "a")}}},
        {"array of primitive elements",
         NrbfArray{NrbfMemberType::Primitive(NrbfPrimitiveType::Int32), {1}}},
        {"class without a name", NrbfClass{"", kShop, {}}},
        {"class with an empty library", NrbfClass{"Shop.Item", "", {}}},
    };
    for (const auto& [name, value] : cases)
        EXPECT_THROW(NrbfWriter::Write(value), ArgumentException) << name;
}
