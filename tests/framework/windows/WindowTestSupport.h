#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/windows/BaseMediator.h"
#include "platform/core/TypeName.h"
#include "platform/di/Deps.h"
#include "framework/windows/IWindowFactory.h"
#include "framework/windows/WindowUI.h"
#include "platform/core/DotNetText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace windowtest {

// Every mediator call, in order, as "<window>.<operation>".
using CallLog = std::vector<std::string>;

class TestView : public framework::WindowUI {};

// A mediator that writes each call it receives to the log, then does what the
// base does. Its window is named after its class ("MediatorA" writes as "A").
class RecordingMediator : public framework::BaseMediator<TestView> {
public:
    using Inject = platform::Deps<CallLog>;

    RecordingMediator(TestView& view, std::shared_ptr<CallLog> log)
        : BaseMediator(view), log_(std::move(log)) {}

    void OnInitialize() override { Record("OnInitialize"); }
    void OnFocus() override { Record("OnFocus"); }
    void OnUnfocused() override { Record("OnUnfocused"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void SetActive(bool value) override {
        Record(fmt::format("SetActive({0})", platform::BoolText(value)));
        BaseMediator::SetActive(value);
    }
    void SetPosition(platform::Vector3 value) override {
        Record(fmt::format("SetPosition({0}, {1}, {2})", value.x, value.y, value.z));
        BaseMediator::SetPosition(value);
    }
    void SetInteraction(bool value) override {
        Record(fmt::format("SetInteraction({0})", platform::BoolText(value)));
        BaseMediator::SetInteraction(value);
    }
    void Destroy() override {
        Record("Destroy");
        BaseMediator::Destroy();
    }

    // Runs inside OnDestroy, for callbacks that change the stack themselves.
    std::function<void()> onDestroy;

    void Record(const std::string& call) { log_->push_back(WindowName() + "." + call); }
    TestView* View() const { return window.Get(); }
    std::string WindowName() const {
        return platform::ReplaceAll(platform::TypeNameOf(*this), "Mediator", "");
    }

private:
    std::shared_ptr<CallLog> log_;
};

class MediatorA : public RecordingMediator {
    using RecordingMediator::RecordingMediator;
};
class MediatorB : public RecordingMediator {
    using RecordingMediator::RecordingMediator;
};
class MediatorC : public RecordingMediator {
    using RecordingMediator::RecordingMediator;
};
// Found as a MediatorA, never closed as one.
class DerivedA : public MediatorA {
    using MediatorA::MediatorA;
};

// Makes a plain view object (rectangle, canvas group, TestView) under the root
// and a recording mediator named after the class for it; records what it was asked.
class FakeWindowFactory : public framework::IWindowFactory {
public:
    explicit FakeWindowFactory(std::shared_ptr<CallLog> log) : log_(std::move(log)) {
        Add<MediatorA>();
        Add<MediatorB>();
        Add<MediatorC>();
        Add<DerivedA>();
    }

    template <typename M>
    void Add() {
        builders_[typeid(M)] = [this](TestView& view) { return std::make_shared<M>(view, log_); };
    }

    bool rootSucceeds = true;
    bool windowSucceeds = true;
    platform::Transform* requestedRoot = nullptr;
    int windowsMade = 0;

    bool TryCreateWindowsRoot(platform::Transform* root, platform::Transform*& uiRoot) override {
        requestedRoot = root;
        uiRoot = nullptr;
        if (!rootSucceeds) return false;
        uiRoot = &platform::SceneObject::CreateUI("UIRoot", root).GetTransform();
        return true;
    }

    using IWindowFactory::TryCreateWindow;

    bool TryCreateWindow(const framework::MediatorType& mediatorType, platform::Transform* root,
                         std::shared_ptr<framework::IMediator>& mediator,
                         framework::WindowUI*& window) override {
        mediator.reset();
        window = nullptr;
        if (!windowSucceeds) return false;
        auto& object = platform::SceneObject::CreateUI("View", root);
        auto& view = object.AddComponent<TestView>();
        view.group = object.AddComponent<platform::CanvasGroup>();
        window = &view;
        mediator = builders_.at(mediatorType.Id())(view);
        object.SetName(dynamic_cast<RecordingMediator&>(*mediator).WindowName());
        ++windowsMade;
        return true;
    }

    bool TryCreateWindowOf(const framework::MediatorType& mediatorType, platform::Transform* root,
                           std::shared_ptr<framework::IMediator>& mediator,
                           framework::WindowUI*& window) override {
        return TryCreateWindow(mediatorType, root, mediator, window);
    }

    platform::SceneObject* CreateTabSwitcherOf(const framework::TabSwitcherType&,
                                               platform::Transform*) override {
        return nullptr;
    }

private:
    std::shared_ptr<CallLog> log_;
    std::map<std::type_index, std::function<std::shared_ptr<framework::IMediator>(TestView&)>>
        builders_;
};

}  // namespace windowtest
