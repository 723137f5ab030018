#pragma once

#include <memory>
#include <string>

#include "framework/input/IUpdatable.h"
#include "framework/log/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputDriver.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace inputfixture {

// A scene on a manual clock of 1/8 s frames, an input driver, and optionally
// an event system over one UI panel at (0, 0)-(200, 200).
class InputFixture {
public:
    static constexpr double FrameSeconds = 0.125;

    InputFixture() {
        framework::Log::ResetStatic();
        scene_.Step();
    }

    // The owner's per-frame call, as a step of the update phase.
    void UpdateEveryFrame(std::shared_ptr<framework::IUpdatable> updatable) {
        platform::Engine::Instance().Loop().AppendStep(
            platform::FramePhase::Update, {"test.owner", [updatable] { updatable->Update(); }});
    }

    platform::EventSystem& AddUiPanel() {
        auto& system =
            platform::SceneObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        auto& canvas = uitestkit::MakeCanvas();
        uitestkit::Box("Panel", canvas, {0, 0, 200, 200}).AddComponent<platform::Image>();
        return system;
    }

    testsupport::SceneScope scene_{FrameSeconds};
    platform::InputDriver input_{scene_.Frames()};
    testsupport::ScopedLogCapture log_;
};

}  // namespace inputfixture
