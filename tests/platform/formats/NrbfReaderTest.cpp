#include "platform/formats/NrbfReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/formats/NrbfWriter.h"
#include "tests/platform/formats/NrbfBytes.h"

using namespace platform;
using nrbftest::Bytes;

namespace {

constexpr const char* kShop = "Shop, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfClass Item(std::int32_t id, std::optional<std::string> name) {
    NrbfClass item{"Shop.Item", kShop, {}};
    item.AddPrimitive("Id", id).AddString("Name", std::move(name));
    return item;
}

NrbfClass Inventory() {
    NrbfClass inventory{"Shop.Inventory", kShop, {}};
    inventory.AddString("Owner", "Ann")
        .Add("Items", NrbfMemberType::Class("Shop.Item[]", kShop),
             NrbfArray{NrbfMemberType::Class("Shop.Item", kShop),
                       {Item(1, "Sword"), {}, {}, Item(2, std::nullopt)}})
        .Add("Tags", NrbfMemberType::StringArray(), NrbfArray{NrbfMemberType::String(), {"a", {}}})
        .Add("Extra", NrbfMemberType::Object(), true)
        .Add("Best", NrbfMemberType::Class("Shop.Item", kShop), Item(3, "Bow"))
        .Add("Scores", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32),
             std::vector<std::int32_t>{3, -1})
        .AddPrimitive("Count", std::int64_t{5});
    return inventory;
}

NrbfClass AllPrimitives() {
    NrbfClass all{"Shop.AllPrimitives", kShop, {}};
    all.AddPrimitive("b", true)
        .AddPrimitive("u8", std::uint8_t{200})
        .AddPrimitive("i8", std::int8_t{-100})
        .AddPrimitive("i16", std::int16_t{-30000})
        .AddPrimitive("u16", std::uint16_t{60000})
        .AddPrimitive("i32", std::numeric_limits<std::int32_t>::min())
        .AddPrimitive("u32", std::numeric_limits<std::uint32_t>::max())
        .AddPrimitive("i64", std::numeric_limits<std::int64_t>::min())
        .AddPrimitive("u64", std::numeric_limits<std::uint64_t>::max())
        .AddPrimitive("f", -0.25f)
        .AddPrimitive("d", 1e300);
    return all;
}

// A chain of `depth` nested classes, the innermost holding null.
NrbfValue Chain(int depth) {
    NrbfValue next;
    for (int i = 0; i < depth; ++i) {
        NrbfClass link{"Shop.Link", kShop, {}};
        link.Add("Next", NrbfMemberType::Class("Shop.Link", kShop), std::move(next));
        next = NrbfValue(std::move(link));
    }
    return next;
}

NrbfClassLayout LinkLayout() {
    return {"Shop.Link", kShop, {{"Next", NrbfMemberType::Class("Shop.Link", kShop)}}};
}

std::vector<NrbfClassLayout> ShopClasses() {
    return {NrbfClassLayout::Of(Item(0, "")), NrbfClassLayout::Of(Inventory()),
            NrbfClassLayout::Of(AllPrimitives()), LinkLayout()};
}

NrbfValue RoundTrip(const NrbfValue& value) {
    return NrbfReader(ShopClasses()).Read(NrbfWriter::Write(value));
}

}  // namespace

TEST(NrbfReaderTest, RoundTripsWhatTheWriterWrites) {
    std::vector<NrbfValue> manyNulls(300);
    manyNulls.push_back("last");
    const std::pair<const char*, NrbfValue> cases[] = {
        {"string", "Hello World"},
        {"empty string", ""},
        {"UTF-8 string over 127 bytes", std::string(70, 'x') + "\xC3\xA9\xE2\x82\xAC" + std::string(60, 'y')},
        {"class", Item(12, "Sword")},
        {"class with a null string", Item(12, std::nullopt)},
        {"every primitive member", AllPrimitives()},
        {"nested graph", Inventory()},
        {"boxed bool", true},
        {"boxed byte", std::uint8_t{7}},
        {"boxed int", std::int32_t{-7}},
        {"boxed ulong", std::uint64_t{1} << 63},
        {"boxed float", 3.5f},
        {"boxed double", -2.0},
        {"byte array", std::vector<std::uint8_t>{0, 1, 255}},
        {"empty byte array", std::vector<std::uint8_t>{}},
        {"bool array", std::vector<bool>{true, false, true}},
        {"double array", std::vector<double>{0.5, -1e-300}},
        {"long array", std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::max()}},
        {"string array with nulls", NrbfArray{NrbfMemberType::String(), {{}, "a", {}, {}, "b"}}},
        {"object array over 255 nulls", NrbfArray{NrbfMemberType::Object(), manyNulls}},
        {"object array of mixed values",
         NrbfArray{NrbfMemberType::Object(),
                   {1, "two", Item(3, "three"), std::vector<std::uint8_t>{4}, {}, 6.0}}},
        {"class array", NrbfArray{NrbfMemberType::Class("Shop.Item", kShop), {Item(1, "a"), {}}}},
        {"links at the depth limit", Chain(32)},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(RoundTrip(value), value) << name;
}

TEST(NrbfReaderTest, KeepsFloatBitsExactly) {
    const float nan = std::bit_cast<float>(0x7FC00123u);
    const auto read = RoundTrip(std::vector<float>{nan, -0.0f});
    const auto& values = *read.Get<NrbfPrimitiveArray>().TryGet<float>();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(values[0]), 0x7FC00123u);
    EXPECT_TRUE(std::signbit(values[1]));
}

TEST(NrbfReaderTest, ReadsThePublishedAddressRecords) {
    const std::string library =
        "DOJRemotingMetadata, Version=1.0.2622.31326, Culture=neutral, PublicKeyToken=null";
    const std::vector<std::uint8_t> bytes = Bytes()
                           .Header()
                           .U8({0x10}).I32(1).I32(1).U8({0x09}).I32(2)
                           .U8({0x0C}).I32(3).U8({0x51}).Raw(library)
                           .U8({0x05}).I32(2).U8({0x1B}).Raw("DOJRemotingMetadata.Address")
                           .I32(4).Str("Street").Str("City").Str("State").Str("Zip")
                           .U8({0x01, 0x01, 0x01, 0x01}).I32(3)
                           .U8({0x06}).I32(4).U8({0x11}).Raw("One Microsoft Way")
                           .U8({0x06}).I32(5).U8({0x07}).Raw("Redmond")
                           .U8({0x06}).I32(6).U8({0x02}).Raw("WA")
                           .U8({0x06}).I32(7).U8({0x05}).Raw("98054")
                           .End();
    const NrbfClassLayout address{"DOJRemotingMetadata.Address",
                                  library,
                                  {{"Street", NrbfMemberType::String()},
                                   {"City", NrbfMemberType::String()},
                                   {"State", NrbfMemberType::String()},
                                   {"Zip", NrbfMemberType::String()}}};
    const auto args = NrbfReader({address}).Read(bytes);
    const auto& array = args.Get<NrbfArray>();
    ASSERT_EQ(array.elements.size(), 1u);
    const auto& read = array.elements[0].Get<NrbfClass>();
    EXPECT_EQ(read.name, "DOJRemotingMetadata.Address");
    EXPECT_EQ(read.library, library);
    EXPECT_EQ(read.Member("Street").Get<std::string>(), "One Microsoft Way");
    EXPECT_EQ(read.Member("Zip").Get<std::string>(), "98054");
}

// The runtime writes value-type members in place and may announce a library
// between member values.
TEST(NrbfReaderTest, ReadsInlineClassRecordsAndLibrariesBetweenValues) {
    const std::string other = "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::vector<std::uint8_t> bytes = Bytes()
                           .Header()
                           .U8({0x0C}).I32(2).Str(kShop)
                           .U8({0x05}).I32(1).Str("Shop.Holder").I32(1).Str("Value")
                           .U8({0x02}).I32(2)                      // Object
                           .U8({0x0C}).I32(3).Str(other)            // library before the value
                           .U8({0x05}).I32(-4).Str("Other.Point")   // inline, negative id
                           .I32(1).Str("X").U8({0x00, 0x08}).I32(3)
                           .I32(42)
                           .End();
    const std::vector<NrbfClassLayout> allowed = {
        {"Shop.Holder", kShop, {{"Value", NrbfMemberType::Object()}}},
        {"Other.Point", other, {{"X", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)}}},
    };
    const auto holder = NrbfReader(allowed).Read(bytes);
    const auto& point = holder.Get<NrbfClass>().Member("Value").Get<NrbfClass>();
    EXPECT_EQ(point.library, other);
    EXPECT_EQ(point.Member("X").Get<std::int32_t>(), 42);
}

// A file written over a longer one, or appended to, still reads as its first message.
TEST(NrbfReaderTest, IgnoresBytesAfterTheMessageEnd) {
    auto bytes = NrbfWriter::Write(Item(1, "first"));
    const auto second = NrbfWriter::Write(Item(2, "second"));
    bytes.insert(bytes.end(), second.begin(), second.end());
    bytes.push_back(0xFF);
    EXPECT_EQ(NrbfReader(ShopClasses()).Read(bytes), NrbfValue(Item(1, "first")));
}

TEST(NrbfReaderTest, RefusesEveryTruncationOfAValidMessage) {
    const auto bytes = NrbfWriter::Write(Inventory());
    const NrbfReader reader(ShopClasses());
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(reader.Read(std::span(bytes.data(), size)), NrbfFormatException) << size;
}

// Whatever a damaged byte turns into, the reader either reads a value or refuses
// with its own error.
TEST(NrbfReaderTest, SurvivesEverySingleByteDamage) {
    const auto original = NrbfWriter::Write(Inventory());
    const NrbfReader reader(ShopClasses());
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (std::uint8_t replacement : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto damaged = original;
            damaged[i] = replacement;
            try {
                reader.Read(damaged);
            } catch (const NrbfFormatException&) {
            }
        }
    }
}

TEST(NrbfReaderTest, RefusesInputOutsideWhatItWasBuiltFor) {
    const NrbfReaderSettings defaults;
    NrbfReaderSettings small;
    small.maxStringLength = 8;
    small.maxArrayLength = 4;
    small.maxRecordCount = 6;

    // Header and the BinaryLibrary record of the shop library, id 2.
    const auto withShop = [] {
        Bytes b;
        b.Header().U8({0x0C}).I32(2).Str(kShop);
        return b;
    };
    // The metadata of a Shop.Item record, before its member values.
    const auto itemRecord = [](Bytes b, std::int32_t id, std::int32_t library) {
        b.U8({0x05}).I32(id).Str("Shop.Item").I32(2).Str("Id").Str("Name")
            .U8({0x00, 0x01, 0x08}).I32(library);
        return b;
    };
    // A Shop.Pair root whose two Object members are the given records.
    const auto pairOf = [&](const Bytes& a, const Bytes& b) {
        auto bytes = withShop();
        bytes.U8({0x05}).I32(1).Str("Shop.Pair").I32(2).Str("A").Str("B").U8({0x02, 0x02}).I32(2)
            .Append(a).Append(b);
        return bytes;
    };
    const auto ref = [](std::int32_t id) {
        Bytes b;
        b.U8({0x09}).I32(id);  // MemberReference
        return b;
    };
    Bytes null;
    null.U8({0x0A});
    const std::vector<NrbfClassLayout> pair = {
        {"Shop.Pair", kShop, {{"A", NrbfMemberType::Object()}, {"B", NrbfMemberType::Object()}}}};

    auto inlineChain = withShop();
    inlineChain.U8({0x05}).I32(1).Str("Shop.Link").I32(1).Str("Next").U8({0x04}).Str("Shop.Link")
        .I32(2).I32(2);
    for (int id = 3; id < 3 + 40; ++id) inlineChain.U8({0x01}).I32(id).I32(1);
    inlineChain.U8({0x0A}).End();

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<NrbfClassLayout> allowed;
        NrbfReaderSettings settings;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty input", {}, {}, defaults, "does not start with a serialization header"},
        {"not a header", Bytes().U8({0x06}).I32(1).Str("x").End(), {}, defaults,
         "does not start with a serialization header"},
        {"other version", Bytes().U8({0x00}).I32(1).I32(-1).I32(2).I32(0).End(), {}, defaults,
         "Format version 2.0 is not supported."},
        {"no message end", Bytes().Header().U8({0x06}).I32(1).Str("x"), {}, defaults,
         "ends in the middle of a record"},
        {"unknown record type", Bytes().Header().U8({0x20}).End(), {}, defaults,
         "Unknown record type 32."},
        {"remote method call", Bytes().Header(0).U8({0x15}).I32(0).End(), {}, defaults,
         "Record type MethodCall is not supported here."},
        {"class without member types",
         Bytes().Header().U8({0x03}).I32(1).Str("Shop.Item").I32(0).I32(2).End(), {}, defaults,
         "Record type ClassWithMembers is not supported here."},
        {"class not on the allow-list",
         Bytes().Header().U8({0x0C}).I32(2).Str("Evil")
             .U8({0x05}).I32(1).Str("System.Diagnostics.Process").I32(0).I32(2).End(),
         ShopClasses(), defaults, "Class 'System.Diagnostics.Process' is not allowed."},
        {"allowed class from another library",
         Bytes().Header().U8({0x0C}).I32(2).Str("Evil")
             .U8({0x05}).I32(1).Str("Shop.Item").I32(2).Str("Id").Str("Name")
             .U8({0x00, 0x01, 0x08}).I32(2).I32(1).U8({0x0A}).End(),
         ShopClasses(), defaults, "Class 'Shop.Item' from library 'Evil' is not allowed."},
        {"allowed class with other members",
         withShop().U8({0x05}).I32(1).Str("Shop.Item").I32(1).Str("Id").U8({0x00, 0x09}).I32(2)
             .U8({0, 0, 0, 0, 0, 0, 0, 0}).End(),
         ShopClasses(), defaults, "does not have the members this reader expects"},
        {"system class posing as boxed int",
         Bytes().Header().U8({0x04}).I32(1).Str("System.Int32").I32(1).Str("m_value")
             .U8({0x00, 0x09}).U8({0, 0, 0, 0, 0, 0, 0, 0}).End(),
         {}, defaults, "Class 'System.Int32' from library '(runtime)' is not allowed."},
        {"string over the limit", Bytes().Header().U8({0x06}).I32(1).Str("123456789").End(), {},
         small, "A string of 9 bytes exceeds the limit of 8 bytes."},
        {"string length prefix of six bytes",
         Bytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).End(), {},
         defaults, "string length prefix is malformed"},
        {"string length over two gigabytes",
         Bytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).End(), {},
         defaults, "string length prefix is malformed"},
        {"string longer than the data", Bytes().Header().U8({0x06}).I32(1).U8({0x7F}).Raw("ab"),
         {}, defaults, "ends in the middle of a record"},
        {"array over the limit",
         Bytes().Header().U8({0x0F}).I32(1).I32(5).U8({0x02}).Raw("12345").End(), {}, small,
         "5 array elements exceed the limit of 4."},
        {"negative array length", Bytes().Header().U8({0x11}).I32(1).I32(-1).End(), {}, defaults,
         "A negative count of array elements."},
        {"primitive array longer than the data",
         Bytes().Header().U8({0x0F}).I32(1).I32(1 << 24).U8({0x09}).End(), {}, defaults,
         "ends in the middle of a record"},
        {"too many records",
         Bytes().Header().U8({0x11}).I32(1).I32(4).U8({0x0A, 0x0A, 0x0A, 0x0A}).End(), {}, small,
         "The data holds more than 6 records."},
        {"null run counted as records",
         Bytes().Header().U8({0x10}).I32(1).I32(1 << 24).U8({0x0E}).I32(1 << 24).End(), {},
         defaults, "The data holds more than 100000 records."},
        {"references nested too deep", NrbfWriter::Write(Chain(33)), {LinkLayout()}, defaults,
         "The data nests deeper than 32 levels."},
        {"inline records nested too deep", inlineChain, {LinkLayout()}, defaults,
         "The data nests deeper than 32 levels."},
        {"unknown library",
         itemRecord(Bytes().Header(), 1, 9).I32(1).U8({0x0A}).End(), ShopClasses(),
         defaults, "Library id 9 is not defined."},
        {"library defined twice", withShop().U8({0x0C}).I32(2).Str("again").End(), {}, defaults,
         "Library id 2 is defined twice."},
        {"duplicate object id",
         Bytes().Header().U8({0x06}).I32(1).Str("a").U8({0x06}).I32(1).Str("b").End(), {},
         defaults, "Object id 1 is defined twice."},
        {"reference to nothing", pairOf(ref(7), ref(8)).End(), pair, defaults,
         "Object 7 is referenced but not defined."},
        {"shared reference", pairOf(ref(3), ref(3)).U8({0x06}).I32(3).Str("s").End(), pair,
         defaults, "Object 3 is referenced more than once."},
        {"reference back to the root", pairOf(ref(1), null).End(), pair, defaults,
         "Object 1 is referenced more than once."},
        {"cycle between two objects",
         pairOf(ref(3), null)
             .U8({0x01}).I32(3).I32(1).Append(ref(4)).Append(null)
             .U8({0x01}).I32(4).I32(1).Append(ref(3)).Append(null)
             .End(),
         pair, defaults, "Object 3 is referenced more than once."},
        {"object nobody references",
         Bytes().Header().U8({0x06}).I32(1).Str("a").U8({0x06}).I32(2).Str("b").End(), {},
         defaults, "Object 2 is never referenced."},
        {"root missing", Bytes().Header(9).U8({0x06}).I32(1).Str("a").End(), {}, defaults,
         "The root object 9 is missing."},
        {"null run overrunning its array",
         Bytes().Header().U8({0x11}).I32(1).I32(2).U8({0x0D, 0x03}).End(), {}, defaults,
         "A run of nulls overruns its array."},
        {"empty null run", Bytes().Header().U8({0x11}).I32(1).I32(2).U8({0x0D, 0x00}).End(), {},
         defaults, "A run of nulls is empty."},
        {"null run in a class",
         itemRecord(withShop(), 1, 2).I32(1).U8({0x0D, 0x02}).End(), ShopClasses(), defaults,
         "A run of nulls stands outside an array."},
        {"primitive where a string is declared",
         itemRecord(withShop(), 1, 2).I32(1).U8({0x08, 0x08}).I32(5).End(), ShopClasses(),
         defaults, "A primitive value stands where String is declared."},
        {"class where a string is declared",
         itemRecord(withShop(), 1, 2).I32(1).U8({0x09}).I32(3)
             .U8({0x01}).I32(3).I32(1).I32(2).U8({0x0A}).End(),
         ShopClasses(), defaults,
         "Member 'Name' of class 'Shop.Item' is declared String but holds class Shop.Item."},
        {"decimal primitive",
         Bytes().Header().U8({0x0F}).I32(1).I32(1).U8({0x05}).Str("1.5").End(), {}, defaults,
         "Primitive type Decimal is not supported."},
        {"unknown primitive type", Bytes().Header().U8({0x0F}).I32(1).I32(0).U8({0x04}).End(), {},
         defaults, "Unknown primitive type 4."},
        {"jagged array",
         Bytes().Header().U8({0x07}).I32(1).U8({0x01}).I32(1).I32(0).U8({0x07, 0x08}).End(), {},
         defaults, "Jagged arrays are not supported."},
        {"rectangular array",
         Bytes().Header().U8({0x07}).I32(1).U8({0x02}).I32(2).I32(1).I32(1).U8({0x00, 0x08})
             .I32(0).End(),
         {}, defaults, "Rectangular arrays are not supported."},
        {"single array of rank two",
         Bytes().Header().U8({0x07}).I32(1).U8({0x00}).I32(2).I32(1).I32(1).U8({0x00, 0x08})
             .End(),
         {}, defaults, "Arrays of rank 2 are not supported."},
        {"array of a foreign class",
         Bytes().Header().U8({0x0C}).I32(2).Str("Evil")
             .U8({0x07}).I32(1).U8({0x00}).I32(1).I32(0).U8({0x04}).Str("Evil.Payload").I32(2)
             .End(),
         ShopClasses(), defaults, "Arrays of class 'Evil.Payload' are not allowed."},
        {"class metadata never defined",
         Bytes().Header().U8({0x01}).I32(1).I32(5).End(), {}, defaults,
         "Class metadata 5 is not defined."},
    };
    for (const auto& c : cases) {
        try {
            NrbfReader(c.allowed, c.settings).Read(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const NrbfFormatException& e) {
            EXPECT_NE(e.Message().find(c.message), std::string::npos)
                << c.name << ": " << e.Message();
        }
    }
}

TEST(NrbfReaderTest, GetNamesTheKindItFound) {
    const NrbfValue value = Item(1, "a");
    EXPECT_EQ(value.TryGet<std::string>(), nullptr);
    try {
        value.Get<std::int32_t>();
        FAIL() << "no error";
    } catch (const NrbfFormatException& e) {
        EXPECT_EQ(e.Message(), "Expected Int32 but found class Shop.Item.");
    }
    EXPECT_THROW(value.Get<NrbfClass>().Member("Missing"), NrbfFormatException);
}
