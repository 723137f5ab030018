/*
 * Checks the static Log class by capturing what reaches the engine logger and comparing text,
 * level and context. Tagged operations put "[com.test.app]" and a tag before the message, while
 * Write, Warning, Error and InternalLog pass their text on as it is. A line gets out only if the
 * master switch and the switch of the chosen logger are both on, and the two analytics operations
 * need a third. Logger and switches are static, so SetUp and TearDown restore them to keep one
 * test from affecting the next.
 */
#include "framework/log/Log.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/log/GameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/StartHooks.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using framework::Log;
using platform::LogType;
using Color = Log::Color;

// A made-up address that serves as a context object. The tests only compare the pointer, so no
// code on the way may read through it.
const auto* const SomeObject = reinterpret_cast<const platform::SceneObject*>(0x10);

// Needed only for its type name: MarkedType prints it without the enclosing namespace.
struct AdsDirector {};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::SetIdentifier("com.test.app");
        Log::ResetStatic();
    }
    void TearDown() override {
        Log::ResetStatic();
        platform::Application::Reset();
    }

    std::vector<platform::LogEntry> Entries() { return capture_->Entries(); }

    // The only line written so far.
    platform::LogEntry Only() {
        // On an empty log the expectation fails without ending the test, so a default entry is
        // returned in place of calling front on nothing.
        const auto entries = Entries();
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? platform::LogEntry{} : entries.front();
    }

    testsupport::ScopedLogCapture capture_;
};

// Named callers for Method.
std::string CallerName() {
    // With no argument, Method logs the name of the function that called it, so this one must
    // appear as "CallerName".
    Log::Method();
    return "CallerName";
}

// A member function is logged by its bare name, "Refresh", without the class in front.
struct Widget {
    void Refresh() const { Log::Method(); }
};

// A template instance is logged as "Generic", without its template arguments.
template <typename T>
void Generic(T) {
    Log::Method();
}

TEST_F(LogTest, ColorsHaveTheirRgbValuesInDeclarationOrder) {
    const std::vector<std::pair<Color, std::uint32_t>> colors{
        {Color::Green, 0x00FF00},     {Color::Orange, 0xFF8000},    {Color::Red, 0xEF4E4E},
        {Color::Blue, 0x0000FF},      {Color::Cyan, 0x00FFFF},      {Color::Yellow, 0xFFFF00},
        {Color::Violet, 0x8F00FF},    {Color::Pink, 0xFFC0CB},      {Color::Brown, 0x8B4513},
        {Color::Gray, 0x808080},      {Color::LightGray, 0xD3D3D3}, {Color::White, 0xFFFFFF},
        {Color::Black, 0x000000},     {Color::Lime, 0x32CD32},      {Color::Navy, 0x000080},
        {Color::Teal, 0x008080},      {Color::Olive, 0x808000},     {Color::Gold, 0xFFD700},
        {Color::Silver, 0xC0C0C0},    {Color::Maroon, 0x800000},    {Color::Coral, 0xFF7F50},
        {Color::Indigo, 0x4B0082},    {Color::Turquoise, 0x40E0D0}, {Color::Beige, 0xF5F5DC},
        {Color::Salmon, 0xFA8072},    {Color::Tomato, 0xFF6347},    {Color::DeepSkyBlue, 0x00BFFF},
        {Color::HotPink, 0xFF69B4},   {Color::Aqua, 0x00FFFF},      {Color::Chocolate, 0xD2691E},
    };
    EXPECT_EQ(colors.size(), 30u);
    for (const auto& [color, rgb] : colors) EXPECT_EQ(static_cast<std::uint32_t>(color), rgb);
    // Both names have the value 0x00FFFF, so they are one and the same value: code cannot tell
    // them apart, and a switch with a case for each would not compile.
    EXPECT_EQ(Color::Cyan, Color::Aqua);
    // The test above casts to this width, and a fixed underlying type also makes it valid to cast
    // numbers without a name to Color, as later tests do.
    static_assert(std::is_same_v<std::underlying_type_t<Color>, std::uint32_t>);
}

TEST_F(LogTest, LevelTags) {
    // These words land between the identifier and the message: "info" with the message x gives
    // "[com.test.app]info x".
    EXPECT_EQ(Log::InfoType(), "info");
    EXPECT_EQ(Log::WarningType(), "warning");
    EXPECT_EQ(Log::ErroredType(), "error");
    EXPECT_EQ(Log::ExceptionType(), "exception");
    EXPECT_EQ(Log::DebugType(), "debug");
    EXPECT_EQ(Log::CriticalType(), "critical");
    EXPECT_EQ(Log::AnalyticsType(), "analytics");
    EXPECT_EQ(Log::MethodType(), "method");
    EXPECT_EQ(Log::FieldsType(), "fields");
}

TEST_F(LogTest, GameDataReadsTheApplication) {
    EXPECT_EQ(framework::GameData::Identifier(), "com.test.app");
    // The identifier is changed after the first read to show that it is asked for each time and
    // not cached.
    platform::Application::SetIdentifier("com.other");
    EXPECT_EQ(framework::GameData::Identifier(), "com.other");
    EXPECT_EQ(framework::GameData::EditorName, "Tools/ZOR");
}

// One operation with the full line and the level it must produce. The call is stored as a function
// so that the loop can empty the log before it runs.
struct LineCase {
    const char* name;
    std::function<void()> write;
    std::string line;
    LogType type;
};

TEST_F(LogTest, EachOperationWritesItsLineAtItsDefaultLevel) {
    // The tag and the engine level are separate things: Errored and Exception carry their tag but
    // go out at the ordinary Log level, and only the plain Warning and Error raise it. Absent
    // values leave the space after the tag with nothing behind it. Colored has no tag and puts a
    // space after its text.
    const std::vector<LineCase> cases{
        {"Write", [] { Log::Write("x"); }, "x", LogType::Log},
        {"Warning", [] { Log::Warning("x"); }, "x", LogType::Warning},
        {"Error", [] { Log::Error("x"); }, "x", LogType::Error},
        {"Info", [] { Log::Info("x"); }, "[com.test.app]info x", LogType::Log},
        {"Warner", [] { Log::Warner("x"); }, "[com.test.app]warning x", LogType::Log},
        {"Errored", [] { Log::Errored("x"); }, "[com.test.app]error x", LogType::Log},
        {"Exception", [] { Log::Exception("x"); }, "[com.test.app]exception x", LogType::Log},
        {"InternalError", [] { Log::InternalError(); }, "[com.test.app]critical Internal error",
         LogType::Log},
        {"Marked", [] { Log::Marked("Ads", "shown"); }, "[com.test.app]Ads shown", LogType::Log},
        {"Marked absent", [] { Log::Marked("Ads", nullptr); }, "[com.test.app]Ads ", LogType::Log},
        {"Marked nullopt", [] { Log::Marked("Ads", std::nullopt); }, "[com.test.app]Ads ",
         LogType::Log},
        {"Marked null pointer",
         [] {
             // A typed null pointer is not the same argument as the nullptr literal, so the
             // character pointer case needs its own check for null.
             const char* none = nullptr;
             Log::Marked("Auth", none, Color::Gold);
         },
         "[com.test.app]Auth ", LogType::Log},
        {"Marked string", [] { Log::Marked("Ads", std::string("a b")); }, "[com.test.app]Ads a b",
         LogType::Log},
        {"MarkedType", [] { Log::MarkedType(typeid(AdsDirector), "ready"); },
         "[com.test.app]AdsDirector ready", LogType::Log},
        {"Colored", [] { Log::Colored("hello"); }, "[com.test.app]hello ", LogType::Log},
        {"Colored absent", [] { Log::Colored(nullptr, Color::Red); }, "[com.test.app] ",
         LogType::Log},
        {"InternalLog", [] { Log::InternalLog("raw", nullptr, LogType::Assert); }, "raw",
         LogType::Assert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capture_->Clear();
        c.write();
        const auto entry = Only();
        EXPECT_EQ(entry.text, c.line);
        EXPECT_EQ(entry.type, c.type);
        EXPECT_EQ(entry.context, nullptr);
    }
}

TEST_F(LogTest, LevelAndContextArePassedThrough) {
    // A level given by the caller replaces the default one, so here the tagged line does go out as
    // an error.
    Log::Errored("x", SomeObject, LogType::Error);
    Log::Write("y", SomeObject, LogType::Exception);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Error);
    EXPECT_EQ(entries[0].context, SomeObject);
    EXPECT_EQ(entries[1].type, LogType::Exception);
    EXPECT_EQ(entries[1].context, SomeObject);
}

// One call for each operation, shared by the tests of the switches. Each must write exactly one
// line once everything is on, because the size of this list is the expected line count. An
// operation added to Log needs an entry here to be covered.
std::vector<std::function<void()>> EveryOperation() {
    return {
        [] { Log::Write("x"); },
        [] { Log::Warning("x"); },
        [] { Log::Error("x"); },
        [] { Log::Info("x"); },
        [] { Log::Warner("x"); },
        [] { Log::Errored("x"); },
        [] { Log::Exception("x"); },
        [] { Log::InternalError(); },
        [] { Log::Method(); },
        [] { Log::Analytics("x"); },
        [] { Log::AnalyticsParams("LevelStart", {{"level", "3"}}); },
        [] { Log::Fields({{"a", "1"}}); },
        [] { Log::Marked("Ads", "x"); },
        [] { Log::MarkedType(typeid(AdsDirector), "x"); },
        [] { Log::Colored("x"); },
        [] { Log::InternalLog("x", nullptr, LogType::Log); },
    };
}

TEST_F(LogTest, MasterSwitchSilencesEveryOperation) {
    // Analytics is switched on first. Otherwise those two operations would be silent for another
    // reason, and the count in the second half would come out two short.
    Log::enableAnalyticsEvents = true;
    Log::enable = false;
    for (const auto& write : EveryOperation()) write();
    EXPECT_TRUE(Entries().empty());

    Log::enable = true;
    for (const auto& write : EveryOperation()) write();
    EXPECT_EQ(Entries().size(), EveryOperation().size());
}

TEST_F(LogTest, EngineLoggerSwitchSilencesEveryOperation) {
    Log::enableAnalyticsEvents = true;
    platform::EngineLogger::Default().SetLogEnabled(false);
    for (const auto& write : EveryOperation()) write();
    // The default logger is shared by the whole program, so it is switched on again right away and
    // later tests can write.
    platform::EngineLogger::Default().SetLogEnabled(true);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(LogTest, AnalyticsWriteOnlyWhileSwitchedOn) {
    // Analytics is off after a reset, so these two calls must leave no line although the master
    // switch is on.
    Log::Analytics("start");
    Log::AnalyticsParams("LevelStart", {{"level", "3"}, {"mode", "easy"}});
    EXPECT_TRUE(Entries().empty());

    Log::enableAnalyticsEvents = true;
    Log::Analytics("start");
    Log::Analytics(nullptr);
    Log::AnalyticsParams("LevelStart", {{"level", "3"}, {"mode", "easy"}});
    // The event line is "Event=", the name and ";Value=", followed by one "[name, value]" for each
    // parameter with semicolons between them. Without parameters it simply ends after the equals
    // sign.
    Log::AnalyticsParams("Empty", {});
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "[com.test.app]analytics start");
    EXPECT_EQ(entries[1].text, "[com.test.app]analytics ");
    EXPECT_EQ(entries[2].text,
              "[com.test.app]analytics Event=LevelStart;Value=[level, 3];[mode, easy]");
    EXPECT_EQ(entries[3].text, "[com.test.app]analytics Event=Empty;Value=");
    EXPECT_EQ(entries[2].type, LogType::Log);
}

TEST_F(LogTest, FieldsJoinNameValuePairsAfterThePrefix) {
    Log::Fields({{"level", "3"}, {"mode", "easy"}});
    // The prefix is written as given, with no separator added, so "Config: " brings its own colon
    // and space. The pairs are joined with a semicolon and a space, and none follows the last one.
    Log::Fields({{"level", "3"}, {"mode", "easy"}}, "Config: ");
    Log::Fields({}, "Nothing");
    Log::Fields({});
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "[com.test.app]fields level=3; mode=easy");
    EXPECT_EQ(entries[1].text, "[com.test.app]fields Config: level=3; mode=easy");
    EXPECT_EQ(entries[2].text, "[com.test.app]fields Nothing");
    EXPECT_EQ(entries[3].text, "[com.test.app]fields ");
}

TEST_F(LogTest, MethodNamesTheCallerByDefault) {
    CallerName();
    Widget{}.Refresh();
    Generic(3);
    // A call inside a lambda is logged under the enclosing function. GoogleTest puts the code of a
    // test into a method named TestBody, hence the expected name.
    [] { Log::Method(); }();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "[com.test.app]method CallerName");
    EXPECT_EQ(entries[1].text, "[com.test.app]method Refresh");
    EXPECT_EQ(entries[2].text, "[com.test.app]method Generic");
    EXPECT_EQ(entries[3].text, "[com.test.app]method TestBody");
}

TEST_F(LogTest, MethodShiftZeroNamesMethodItself) {
    // The shift counts callers upwards from Method itself: 0 is Method, and the default behaves
    // like 1, the direct caller.
    Log::Method(0);
    EXPECT_EQ(Only().text, "[com.test.app]method Method");
}

TEST_F(LogTest, MethodShiftIsClampedAtBothEnds) {
    // Negative shifts are raised to 0, so -1 and -100000 both name Method. A shift beyond the
    // outermost caller must still give some name. Which one depends on the platform and the test
    // runner, so for positive shifts only the tag and a non-empty name are checked.
    for (const int shift : {2, 5, 100000, -1, -100000}) {
        SCOPED_TRACE(shift);
        capture_->Clear();
        Log::Method(shift);
        const auto entry = Only();
        EXPECT_EQ(entry.text.rfind("[com.test.app]method ", 0), 0u);
        EXPECT_GT(entry.text.size(), std::string("[com.test.app]method ").size());
        if (shift < 0) {
            EXPECT_EQ(entry.text, "[com.test.app]method Method");
        }
    }
}

TEST_F(LogTest, DeviceBuildPrefixesTheIdentifierAlsoInBatchMode) {
    // The colour leaves no trace in this prefix; it shows only in the editor form, which the next
    // test calls directly.
    EXPECT_EQ(Log::ColoredLogType("info", Color::Green), "[com.test.app]info");
    platform::Application::SetBatchMode(true);
    EXPECT_EQ(Log::ColoredLogType("info", Color::Green), "[com.test.app]info");
    platform::Application::SetIdentifier("com.next");
    // The prefix is built when the line is written, so a changed identifier applies from the next
    // line on.
    Log::Info("x");
    EXPECT_EQ(Only().text, "[com.next]info x");
}

TEST_F(LogTest, EditorPrefixWrapsTheTagInAColourMark) {
    EXPECT_EQ(framework::EditorTagPrefix("info", Color::Green), "<color=#00FF00>[info]</color>");
    // The colour is padded with zeros to six hex digits: Navy is 0x80 and becomes 000080, and
    // Black becomes six zeros.
    EXPECT_EQ(framework::EditorTagPrefix("x", Color::Navy), "<color=#000080>[x]</color>");
    EXPECT_EQ(framework::EditorTagPrefix("x", Color::Black), "<color=#000000>[x]</color>");
    // A value wider than 24 bits keeps its seventh digit and is not cut. The tag "{0}" must come
    // out as written, so it may not be taken for a placeholder.
    EXPECT_EQ(framework::EditorTagPrefix("{0}", static_cast<Color>(0x1ABCDEF)),
              "<color=#1ABCDEF>[{0}]</color>");
}

TEST_F(LogTest, ToColor32SplitsTheChannels) {
    const std::vector<std::pair<Color, platform::Color32>> cases{
        {Color::Red, {0xEF, 0x4E, 0x4E, 255}},
        {Color::Black, {0, 0, 0, 255}},
        {Color::Beige, {0xF5, 0xF5, 0xDC, 255}},
        {static_cast<Color>(0x123456), {0x12, 0x34, 0x56, 255}},
    };
    // Each channel is one byte, red on top: 0x123456 splits into 0x12, 0x34 and 0x56. The number
    // holds no alpha, so it is set to 255, fully opaque.
    for (const auto& [color, expected] : cases)
        EXPECT_EQ(Log::ToColor32(color), expected) << static_cast<std::uint32_t>(color);
}

TEST_F(LogTest, LinesGoToTheChosenLogger) {
    platform::EngineLogger other;
    auto sink = std::make_shared<testsupport::CapturingLogSink>();
    other.SetSink(sink);
    // Log keeps only the address of this local logger. It dangles from the end of the test body
    // until TearDown resets it, so nothing may log in between.
    Log::logger = &other;
    Log::Info("elsewhere");
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(sink->Lines(), std::vector<std::string>{"[com.test.app]info elsewhere"});

    // The switch that counts is the one on the chosen logger, not on the default one, so the
    // second line is dropped and the sink still holds one.
    other.SetLogEnabled(false);
    Log::Info("dropped");
    EXPECT_EQ(sink->Lines().size(), 1u);
}

TEST_F(LogTest, ResetStaticRestoresTheDefaults) {
    platform::EngineLogger other;
    Log::logger = &other;
    Log::enable = false;
    Log::enableAnalyticsEvents = true;
    Log::ResetStatic();
    EXPECT_EQ(Log::logger.load(), &platform::EngineLogger::Default());
    EXPECT_TRUE(Log::enable);
    EXPECT_FALSE(Log::enableAnalyticsEvents);
}

TEST_F(LogTest, ResetRunsAtSubsystemRegistration) {
    Log::enable = false;
    Log::enableAnalyticsEvents = true;
    // Running the start stage has the same effect on the switches as calling ResetStatic, so
    // values from an earlier session do not carry over into the next.
    platform::StartHooks::Run(platform::LoadStage::SubsystemRegistration);
    EXPECT_TRUE(Log::enable);
    EXPECT_FALSE(Log::enableAnalyticsEvents);
}

TEST_F(LogTest, WritesFromAnyThread) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) Log::Info("tick");
        });
    // Stores the value the switch already has while the workers read it, so a write in the middle
    // of their run must neither disturb them nor cost a line.
    Log::enable = true;
    // All workers have to finish before the count: 4 threads with 50 lines each make the 200
    // expected below.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture_->CountContaining("[com.test.app]info tick"), 200u);
}

}  // namespace
