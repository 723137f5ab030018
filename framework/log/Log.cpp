#include "framework/log/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "framework/log/GameData.h"
#include "platform/core/DotNetText.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Application.h"

namespace framework {

std::atomic<platform::EngineLogger*> Log::logger{&platform::EngineLogger::Default()};
std::atomic<bool> Log::enable{true};
std::atomic<bool> Log::enableAnalyticsEvents{false};

namespace {

std::uint32_t Rgb(Log::Color color) { return static_cast<std::uint32_t>(color); }

// Index of the bracket that opens the group closing at `close`, or npos.
std::size_t MatchBackward(std::string_view text, std::size_t close, char open, char shut) {
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == shut) ++depth;
        if (text[i] == open && --depth == 0) return i;
    }
    return std::string_view::npos;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Where an operator function's name ("operator()", "operator<<") begins, or npos.
std::size_t OperatorNameAt(std::string_view head) {
    constexpr std::string_view word = "operator";
    for (auto at = head.rfind(word); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : head.rfind(word, at - 1)) {
        const bool startsWord = at == 0 || !IsNameChar(head[at - 1]);
        const auto after = at + word.size();
        const bool endsWord = after == head.size() || !IsNameChar(head[after]);
        if (startsWord && endsWord) return at;
    }
    return std::string_view::npos;
}

// The bare function name in a compiler's or demangler's function signature:
// "virtual void ns::Cls::Fn(int) const" -> "Fn". A lambda is named after the
// function it is written in.
std::string BareFunctionName(std::string_view signature) {
    if (const auto with = signature.find(" [with "); with != std::string_view::npos)
        signature = signature.substr(0, with);
    for (const std::string_view lambda : {"::<lambda", "::{lambda"})
        if (const auto at = signature.find(lambda); at != std::string_view::npos)
            signature = signature.substr(0, at);

    std::string_view head = signature;
    if (const auto close = signature.rfind(')'); close != std::string_view::npos)
        if (const auto open = MatchBackward(signature, close, '(', ')');
            open != std::string_view::npos && open > 0)
            head = signature.substr(0, open);

    const auto operatorAt = OperatorNameAt(head);
    if (operatorAt == std::string_view::npos && !head.empty() && head.back() == '>')
        if (const auto open = MatchBackward(head, head.size() - 1, '<', '>');
            open != std::string_view::npos)
            head = head.substr(0, open);
    if (operatorAt != std::string_view::npos) return std::string(head.substr(operatorAt));

    if (const auto scope = head.rfind("::"); scope != std::string_view::npos)
        head = head.substr(scope + 2);
    if (const auto blank = head.rfind(' '); blank != std::string_view::npos)
        head = head.substr(blank + 1);
    return std::string(head);
}

std::string SymbolName(void* returnAddress) {
    Dl_info info{};
    // The return address may already lie in the next function; one byte back is
    // inside the call.
    void* inside = static_cast<char*>(returnAddress) - 1;
    if (::dladdr(inside, &info) == 0 || info.dli_sname == nullptr) return "<unknown>";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
    return BareFunctionName(status == 0 && demangled ? demangled.get() : info.dli_sname);
}

}  // namespace

void Log::Write(std::string_view text, Context context, LogType logType) {
    InternalLog(text, context, logType);
}

void Log::Warning(std::string_view text, Context context, LogType logType) {
    InternalLog(text, context, logType);
}

void Log::Error(std::string_view text, Context context, LogType logType) {
    InternalLog(text, context, logType);
}

void Log::Info(std::string_view text, Context context, LogType logType) {
    Marked(InfoType(), text, Color::Green, context, logType);
}

void Log::Warner(std::string_view text, Context context, LogType logType) {
    Marked(WarningType(), text, Color::Orange, context, logType);
}

void Log::Errored(std::string_view text, Context context, LogType logType) {
    Marked(ErroredType(), text, Color::Red, context, logType);
}

void Log::Exception(std::string_view text, Context context, LogType logType) {
    Marked(ExceptionType(), text, Color::Pink, context, logType);
}

void Log::InternalError(Context context, LogType logType) {
    Marked(CriticalType(), "Internal error", Color::DeepSkyBlue, context, logType);
}

// Kept out of line so that frame 0 of the trace taken here is Method itself.
__attribute__((noinline)) void Log::Method(int shift, Context context, LogType logType,
                                           std::source_location caller) {
    std::string name;
    if (shift <= 0) {
        name = "Method";
    } else if (shift == 1) {
        name = BareFunctionName(caller.function_name());
    } else {
        std::array<void*, 128> frames{};
        const int depth = ::backtrace(frames.data(), static_cast<int>(frames.size()));
        name = SymbolName(frames[static_cast<std::size_t>(std::min(shift, depth - 1))]);
    }
    Marked(MethodType(), name, Color::Beige, context, logType);
}

void Log::Analytics(LogText text, Context context, LogType logType) {
    if (!enableAnalyticsEvents) return;
    Marked(AnalyticsType(), text, Color::Yellow, context, logType);
}

void Log::AnalyticsParams(std::string_view actionType, const LogFields& actionFields,
                          Context context, LogType logType) {
    if (!enableAnalyticsEvents) return;
    std::string line = ColoredLogType(AnalyticsType(), Color::Yellow);
    line += " Event=";
    line += actionType;
    line += ";Value=";
    for (std::size_t i = 0; i < actionFields.size(); ++i) {
        if (i > 0) line += ';';
        line += fmt::format("[{}, {}]", actionFields[i].first, actionFields[i].second);
    }
    InternalLog(line, context, logType);
}

void Log::Fields(const LogFields& readableObject, LogText prefix, Context context,
                 LogType logType) {
    std::string text(prefix.View());
    for (std::size_t i = 0; i < readableObject.size(); ++i) {
        if (i > 0) text += "; ";
        text += fmt::format("{}={}", readableObject[i].first, readableObject[i].second);
    }
    Marked(FieldsType(), text, Color::Turquoise, context, logType);
}

void Log::Marked(std::string_view marker, LogText text, Color color, Context context,
                 LogType logType) {
    std::string line = ColoredLogType(marker, color);
    line += ' ';
    line += text.View();
    InternalLog(line, context, logType);
}

void Log::MarkedType(const std::type_info& marker, LogText text, Color color, Context context,
                     LogType logType) {
    Marked(platform::ShortTypeName(marker), text, color, context, logType);
}

void Log::Colored(LogText text, Color color, Context context, LogType logType) {
    std::string line = ColoredLogType(text.View(), color);
    line += ' ';
    InternalLog(line, context, logType);
}

void Log::InternalLog(std::string_view text, Context context, LogType logType) {
    platform::EngineLogger* target = logger;
    if (target == nullptr) target = &platform::EngineLogger::Default();
    if (target->LogEnabled() && enable) target->Log(logType, text, context);
}

std::string Log::ColoredLogType(std::string_view type, Color color) {
    if (platform::Application::IsEditor() && !platform::Application::IsBatchMode())
        return EditorTagPrefix(type, color);
    return fmt::format("[{}]{}", GameData::Identifier(), type);
}

platform::Color32 Log::ToColor32(Color tag) {
    const auto rgb = Rgb(tag);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

void Log::ResetStatic() {
    logger = &platform::EngineLogger::Default();
    enable = true;
    enableAnalyticsEvents = false;
}

std::string EditorTagPrefix(std::string_view type, Log::Color color) {
    return fmt::format("<color=#{}>[{}]</color>", platform::HexUpper(Rgb(color), 6), type);
}

}  // namespace framework
