#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace framework {

class ExternMessageReceiver;

// Asks the tester for a text through the text-input overlay plugin. Lives on the
// main thread: it owns an engine object, named by a fresh GUID and kept across
// scene loads, on which the plugin answers. Disposed (or destroyed) it stops
// listening and destroys that object.
class OverlayIpConformer final : public platform::IDisposable {
public:
    static constexpr std::string_view LauncherClassName = "com.kavrin.inputdialoglib.InputOverlayLauncher";
    static constexpr std::string_view ShowMethod = "ShowInputOverlay";
    static constexpr std::string_view CancelText = "cancel";

    OverlayIpConformer();
    ~OverlayIpConformer() override;
    OverlayIpConformer(const OverlayIpConformer&) = delete;
    OverlayIpConformer& operator=(const OverlayIpConformer&) = delete;

    const std::string& ReceiverObjectName() const { return _receiverObjectName; }

    // Shows the overlay; the task gives the typed text, or the empty text when the
    // tester dismissed it. `token` cancels the request only until the overlay has
    // been asked to show. A failure of the plugin call is thrown from here.
    platform::Task<std::string> GetInputText(platform::CancellationToken token = {});

    void Dispose() override;

private:
    void ShowOverlay() const;
    void OnMessage(std::string text);

    std::string _receiverObjectName;
    platform::Handle<ExternMessageReceiver> _receiver;
    std::optional<platform::Subscription> _subscription;
    std::optional<platform::TaskCompletionSource<std::string>> _cts;
};

}  // namespace framework
