#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/sdk/android/SimulatedJavaClass.h"

namespace platform {

enum class OverlayReplyKind : std::uint8_t {
    Type,         // the tester types a text and confirms it
    Dismiss,      // the tester closes the overlay
    NeverAnswer,  // the overlay stays open
    Fail,         // showing it raises a Java exception
};

template <>
struct EnumNames<OverlayReplyKind> {
    static constexpr std::array<std::pair<OverlayReplyKind, std::string_view>, 4> entries{{
        {OverlayReplyKind::Type, "Type"},
        {OverlayReplyKind::Dismiss, "Dismiss"},
        {OverlayReplyKind::NeverAnswer, "NeverAnswer"},
        {OverlayReplyKind::Fail, "Fail"},
    }};
};

// How the simulated tester answers one showing of the overlay.
struct OverlayReply {
    OverlayReplyKind kind = OverlayReplyKind::NeverAnswer;
    // The typed text, or the Java exception's message for Fail.
    std::string text;
    // The answer waits this many frames, then this many seconds of real time.
    int delayFrames = 0;
    double delaySeconds = 0.0;

    static OverlayReply Typed(std::string text) { return {OverlayReplyKind::Type, std::move(text)}; }
    static OverlayReply Dismissed() { return {OverlayReplyKind::Dismiss, {}}; }
    static OverlayReply Never() { return {OverlayReplyKind::NeverAnswer, {}}; }
    static OverlayReply Failing(std::string message) { return {OverlayReplyKind::Fail, std::move(message)}; }

    OverlayReply AfterFrames(int frames) && {
        delayFrames = frames;
        return std::move(*this);
    }
    OverlayReply AfterSeconds(double seconds) && {
        delaySeconds = seconds;
        return std::move(*this);
    }
};

// One showing of the overlay, with the texts it was given.
struct OverlayShow {
    std::string receiverObjectName;
    std::string positiveMethod;
    std::string negativeMethod;
};

// The makers' text-input overlay plugin. Its static "ShowInputOverlay" takes the
// name of an engine object and two method names; the tester's answer comes back
// through the bridge as a call of the first method with the typed text, or of
// the second with "cancel" when the overlay is dismissed, on the main thread, in
// a later frame than the showing. Each showing takes the next queued reply, or
// the default one (never answer) when none is queued.
class SimulatedInputOverlay final : public SimulatedJavaClass {
public:
    static constexpr std::string_view ClassName = "com.kavrin.inputdialoglib.InputOverlayLauncher";
    static constexpr std::string_view ShowMethod = "ShowInputOverlay";
    static constexpr std::string_view CancelText = "cancel";

    SimulatedInputOverlay();

    // The one the bridge holds now.
    static std::shared_ptr<SimulatedInputOverlay> Current();

    void Enqueue(OverlayReply reply);
    void SetDefaultReply(OverlayReply reply);
    std::vector<OverlayShow> Shows() const;

    JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    OverlayReply NextReply();

    mutable std::mutex mutex_;
    std::deque<OverlayReply> replies_;
    OverlayReply defaultReply_;
    std::vector<OverlayShow> shows_;
};

}  // namespace platform
