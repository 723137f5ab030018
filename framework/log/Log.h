#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/EngineLog.h"

namespace framework {

// A text argument that may be absent (nullptr, a null const char*, std::nullopt):
// an absent text writes nothing where the text would stand. Holds a view, so it
// lives only as long as the call it is passed to.
class LogText {
public:
    LogText(std::nullptr_t) {}
    LogText(std::nullopt_t) {}
    LogText(const char* text) {
        if (text != nullptr) text_ = std::string_view(text);
    }
    LogText(std::string_view text) : text_(text) {}
    LogText(const std::string& text) : text_(text) {}
    LogText(const std::optional<std::string>& text) {
        if (text) text_ = std::string_view(*text);
    }

    bool HasValue() const { return text_.has_value(); }
    std::string_view View() const { return text_.value_or(std::string_view()); }

private:
    std::optional<std::string_view> text_;
};

// An object's fields as name and value text, in the order they are listed.
// C++ cannot list an object's fields itself, so callers name the fields they
// want logged.
using LogFields = std::vector<std::pair<std::string, std::string>>;

// The logging facility of the framework and the hub. Tagged lines carry a tag
// prefix: in the editor a colour mark around the bracketed tag, in every other
// build "[" + application identifier + "]" + tag. Nothing is written when
// `enable` is false or the engine logger is switched off. Safe from any thread.
class Log {
public:
    enum class Color : std::uint32_t {
        Green = 0x00FF00,
        Orange = 0xFF8000,
        Red = 0xEF4E4E,
        Blue = 0x0000FF,
        Cyan = 0x00FFFF,
        Yellow = 0xFFFF00,
        Violet = 0x8F00FF,
        Pink = 0xFFC0CB,
        Brown = 0x8B4513,
        Gray = 0x808080,
        LightGray = 0xD3D3D3,
        White = 0xFFFFFF,
        Black = 0x000000,
        Lime = 0x32CD32,
        Navy = 0x000080,
        Teal = 0x008080,
        Olive = 0x808000,
        Gold = 0xFFD700,
        Silver = 0xC0C0C0,
        Maroon = 0x800000,
        Coral = 0xFF7F50,
        Indigo = 0x4B0082,
        Turquoise = 0x40E0D0,
        Beige = 0xF5F5DC,
        Salmon = 0xFA8072,
        Tomato = 0xFF6347,
        DeepSkyBlue = 0x00BFFF,
        HotPink = 0xFF69B4,
        Aqua = 0x00FFFF,
        Chocolate = 0xD2691E,
    };

    using Context = const platform::SceneObject*;
    using LogType = platform::LogType;

    // Where every line goes; null stands for the engine's default logger.
    static std::atomic<platform::EngineLogger*> logger;
    // Master switch: false silences every operation.
    static std::atomic<bool> enable;
    // While false, Analytics and AnalyticsParams write nothing.
    static std::atomic<bool> enableAnalyticsEvents;

    static constexpr std::string_view InfoType() { return "info"; }
    static constexpr std::string_view WarningType() { return "warning"; }
    static constexpr std::string_view ErroredType() { return "error"; }
    static constexpr std::string_view ExceptionType() { return "exception"; }
    static constexpr std::string_view DebugType() { return "debug"; }
    static constexpr std::string_view CriticalType() { return "critical"; }
    static constexpr std::string_view AnalyticsType() { return "analytics"; }
    static constexpr std::string_view MethodType() { return "method"; }
    static constexpr std::string_view FieldsType() { return "fields"; }

    // Plain lines.
    static void Write(std::string_view text, Context context = nullptr,
                      LogType logType = LogType::Log);
    static void Warning(std::string_view text, Context context = nullptr,
                        LogType logType = LogType::Warning);
    static void Error(std::string_view text, Context context = nullptr,
                      LogType logType = LogType::Error);

    // Tagged lines; all at the engine's ordinary level unless told otherwise.
    static void Info(std::string_view text, Context context = nullptr,
                     LogType logType = LogType::Log);
    static void Warner(std::string_view text, Context context = nullptr,
                       LogType logType = LogType::Log);
    static void Errored(std::string_view text, Context context = nullptr,
                        LogType logType = LogType::Log);
    static void Exception(std::string_view text, Context context = nullptr,
                          LogType logType = LogType::Log);
    static void InternalError(Context context = nullptr, LogType logType = LogType::Log);

    // Names the function `shift` frames up: 0 is Method itself, 1 its caller
    // (exact, from the call site), deeper frames as far as the process's exported
    // symbols name them. A shift beyond either end of the stack is clamped.
    static void Method(int shift = 1, Context context = nullptr, LogType logType = LogType::Log,
                       std::source_location caller = std::source_location::current());

    static void Analytics(LogText text, Context context = nullptr,
                          LogType logType = LogType::Log);
    // "Event=" + actionType + ";Value=" + each field as "[name, value]", joined by ";".
    static void AnalyticsParams(std::string_view actionType, const LogFields& actionFields,
                                Context context = nullptr, LogType logType = LogType::Log);
    // prefix + each field as "name=value", joined by "; ".
    static void Fields(const LogFields& readableObject, LogText prefix = nullptr,
                       Context context = nullptr, LogType logType = LogType::Log);

    static void Marked(std::string_view marker, LogText text, Color color = Color::Cyan,
                       Context context = nullptr, LogType logType = LogType::Log);
    // Tagged with the short name of the type.
    static void MarkedType(const std::type_info& marker, LogText text, Color color = Color::White,
                           Context context = nullptr, LogType logType = LogType::Log);
    // The text stands where the tag would; the line ends in a blank.
    static void Colored(LogText text, Color color = Color::Violet, Context context = nullptr,
                        LogType logType = LogType::Log);

    // The one step that hands lines to the logger.
    static void InternalLog(std::string_view text, Context context, LogType logType);

    static std::string ColoredLogType(std::string_view type, Color color);
    static platform::Color32 ToColor32(Color tag);

    // logger = the engine's default logger, enable = true, enableAnalyticsEvents = false.
    static void ResetStatic();
};

// The editor console's form of a tag prefix: the bracketed tag inside a rich-text
// colour mark with at least six uppercase hexadecimal digits.
std::string EditorTagPrefix(std::string_view type, Log::Color color);

}  // namespace framework
