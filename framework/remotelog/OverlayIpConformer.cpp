#include "framework/remotelog/OverlayIpConformer.h"

#include "framework/remotelog/ExternMessageReceiver.h"
#include "platform/core/Guid.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaClass.h"

namespace framework {

OverlayIpConformer::OverlayIpConformer() : _receiverObjectName(platform::NewGuid()) {
    auto& object = platform::SceneObject::Create(_receiverObjectName);
    platform::SceneObject::DontDestroyOnLoad(object);
    auto& receiver = object.AddComponent<ExternMessageReceiver>();
    _receiver = platform::Handle<ExternMessageReceiver>(receiver);
    _subscription = receiver.OnMessageReceived().Add([this](std::string text) { OnMessage(std::move(text)); });
}

OverlayIpConformer::~OverlayIpConformer() { Dispose(); }

platform::Task<std::string> OverlayIpConformer::GetInputText(platform::CancellationToken token) {
    _cts.emplace();
    const auto source = *_cts;
    {
        const auto registration = token.Register([source] { source.TrySetCanceled(); });
        ShowOverlay();
    }
    return source.GetTask();
}

void OverlayIpConformer::ShowOverlay() const {
    // Asked for as the plugin's contract expects it, though not passed on.
    const platform::AndroidJavaClass player{std::string(platform::EnginePlayerClassName)};
    [[maybe_unused]] const auto activity =
        player.GetStatic<platform::AndroidJavaObject>(std::string(platform::CurrentActivityField));
    const platform::AndroidJavaClass launcher{std::string(LauncherClassName)};
    launcher.CallStatic(std::string(ShowMethod), _receiverObjectName, ExternMessageReceiver::PositiveMethod,
                        ExternMessageReceiver::NegativeMethod);
}

void OverlayIpConformer::OnMessage(std::string text) {
    if (text == CancelText) text.clear();
    if (_cts) _cts->TrySetResult(std::move(text));
}

void OverlayIpConformer::Dispose() {
    auto* receiver = _receiver.Get();
    if (receiver != nullptr && _subscription) receiver->OnMessageReceived().Remove(*_subscription);
    _subscription.reset();
    if (receiver != nullptr) platform::SceneObject::Destroy(receiver->Object());
    _receiver.Reset();
}

}  // namespace framework
