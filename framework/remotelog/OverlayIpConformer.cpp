#include "framework/remotelog/OverlayIpConformer.h"

#include <array>
#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "framework/remotelog/ExternMessageReceiver.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaClass.h"

namespace framework {

namespace {

// A random (version 4) GUID in its usual 36-character hyphenated form.
std::string NewGuid() {
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = generator();
        for (std::size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

OverlayIpConformer::OverlayIpConformer() : _receiverObjectName(NewGuid()) {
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
