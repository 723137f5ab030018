#include "platform/sdk/android/SimulatedInputOverlay.h"

#include <memory>

#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/AndroidJavaException.h"
#include "platform/tasks/FrameAwaiters.h"
#include "platform/tasks/MainThreadSwitch.h"

namespace platform {

namespace {

Task<> Answer(std::string objectName, std::string methodName, std::string message, int delayFrames,
              double delaySeconds) {
    co_await SwitchToMainThread();
    if (delayFrames > 0) co_await DelayFrame(delayFrames);
    if (delaySeconds > 0.0) co_await Delay(delaySeconds, DelayType::Realtime);
    AndroidJavaBridge::SendMessage(std::move(objectName), std::move(methodName), std::move(message));
}

}  // namespace

SimulatedInputOverlay::SimulatedInputOverlay() : SimulatedJavaClass(std::string(ClassName)) {}

std::shared_ptr<SimulatedInputOverlay> SimulatedInputOverlay::Current() {
    return AndroidJavaBridge::Instance().Find<SimulatedInputOverlay>(ClassName);
}

void SimulatedInputOverlay::Enqueue(OverlayReply reply) {
    std::lock_guard lock(mutex_);
    replies_.push_back(std::move(reply));
}

void SimulatedInputOverlay::SetDefaultReply(OverlayReply reply) {
    std::lock_guard lock(mutex_);
    defaultReply_ = std::move(reply);
}

std::vector<OverlayShow> SimulatedInputOverlay::Shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

OverlayReply SimulatedInputOverlay::NextReply() {
    if (replies_.empty()) return defaultReply_;
    auto reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

JavaValue SimulatedInputOverlay::CallStatic(const std::string& method, const std::vector<JavaValue>& arguments) {
    const bool threeTexts = arguments.size() == 3 && std::holds_alternative<std::string>(arguments[0]) &&
                            std::holds_alternative<std::string>(arguments[1]) &&
                            std::holds_alternative<std::string>(arguments[2]);
    if (method != ShowMethod || !threeTexts) ThrowNoSuchMethod(method);

    OverlayShow show{std::get<std::string>(arguments[0]), std::get<std::string>(arguments[1]),
                     std::get<std::string>(arguments[2])};
    OverlayReply reply;
    {
        std::lock_guard lock(mutex_);
        shows_.push_back(show);
        reply = NextReply();
    }
    switch (reply.kind) {
        case OverlayReplyKind::Fail:
            throw AndroidJavaException(reply.text);
        case OverlayReplyKind::NeverAnswer:
            break;
        case OverlayReplyKind::Type:
            Answer(show.receiverObjectName, show.positiveMethod, reply.text, reply.delayFrames, reply.delaySeconds)
                .Forget();
            break;
        case OverlayReplyKind::Dismiss:
            Answer(show.receiverObjectName, show.negativeMethod, std::string(CancelText), reply.delayFrames,
                   reply.delaySeconds)
                .Forget();
            break;
    }
    return {};
}

}  // namespace platform
