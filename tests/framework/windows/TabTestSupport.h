#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/windows/ITabSwitcher.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/windows/WindowTestSupport.h"

namespace tabtest {

enum class DebugTab : std::uint8_t { Logs = 0, Network = 1, Storage = 2 };

}  // namespace tabtest

template <>
struct platform::EnumNames<tabtest::DebugTab> {
    static constexpr std::array<std::pair<tabtest::DebugTab, std::string_view>, 3> entries{{
        {tabtest::DebugTab::Logs, "Logs"},
        {tabtest::DebugTab::Network, "Network"},
        {tabtest::DebugTab::Storage, "Storage"},
    }};
};

namespace tabtest {

using windowtest::CallLog;

// A tab bar that writes each call it receives to the log as "Bar.<operation>".
class RecordingTabBar : public platform::Component, public framework::ITabSwitcher<DebugTab> {
public:
    float Height() const override {
        Record("Height");
        return height;
    }
    platform::Event<DebugTab>& OnClickOpenTab() override { return clicks_; }
    void SetAsLastSibling() override {
        Record("SetAsLastSibling");
        GetTransform().SetAsLastSibling();
    }
    void OpenTabSmooth(DebugTab tab) override {
        Record("OpenTabSmooth(" + platform::ToString(tab) + ")");
        selected = tab;
    }

    std::shared_ptr<CallLog> log;
    float height = 120.0f;
    std::optional<DebugTab> selected;

private:
    void Record(const std::string& call) const {
        if (log) log->push_back("Bar." + call);
    }

    platform::Event<DebugTab> clicks_;
};

// The stack tests' fake factory that also makes a recording tab bar (unless
// told not to) and keeps every mediator it made.
class TabWindowFactory : public windowtest::FakeWindowFactory {
public:
    explicit TabWindowFactory(std::shared_ptr<CallLog> log) : FakeWindowFactory(log), log_(std::move(log)) {}

    using FakeWindowFactory::TryCreateWindow;

    bool TryCreateWindow(const framework::MediatorType& mediatorType, platform::Transform* root,
                         std::shared_ptr<framework::IMediator>& mediator,
                         framework::WindowUI*& window) override {
        const bool made = FakeWindowFactory::TryCreateWindow(mediatorType, root, mediator, window);
        if (made) this->made.push_back(std::dynamic_pointer_cast<windowtest::RecordingMediator>(mediator));
        return made;
    }

    platform::SceneObject* CreateTabSwitcherOf(const framework::TabSwitcherType&,
                                               platform::Transform* root) override {
        if (!barSucceeds) return nullptr;
        auto& object = platform::SceneObject::CreateUI("TabBar", root);
        bar = &object.AddComponent<RecordingTabBar>();
        bar->log = log_;
        return &object;
    }

    bool barSucceeds = true;
    RecordingTabBar* bar = nullptr;
    std::vector<std::shared_ptr<windowtest::RecordingMediator>> made;

private:
    std::shared_ptr<CallLog> log_;
};

}  // namespace tabtest
