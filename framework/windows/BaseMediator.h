#pragma once

#include <concepts>

#include "framework/windows/IMediator.h"
#include "framework/windows/WindowUI.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace framework {

// The base of every window mediator over its view class. Each operation acts on
// the view while it exists; once the view has been destroyed they do nothing.
template <typename TWindow>
    requires std::derived_from<TWindow, WindowUI>
class BaseMediator : public IMediator {
public:
    void OnInitialize() override {}
    void OnFocus() override {}
    void OnUnfocused() override {}
    void OnDestroy() override {}

    void SetActive(bool value) override {
        if (auto* view = window.Get()) view->Object().SetActive(value);
    }

    void SetPosition(platform::Vector3 value) override {
        if (auto* view = window.Get()) view->GetTransform().SetLocalPosition(value);
    }

    void SetInteraction(bool value) override {
        if (auto* view = window.Get())
            if (auto* canvasGroup = view->group.Get()) canvasGroup->SetBlocksRaycasts(value);
    }

    bool IsActive() const override {
        const auto* view = window.Get();
        return view && view->Object().ActiveInHierarchy();
    }

    void Destroy() override {
        if (auto* view = window.Get()) platform::SceneObject::Destroy(view->Object());
    }

protected:
    explicit BaseMediator(TWindow& view) : window(view) {}

    // The view, never replaced.
    const platform::Handle<TWindow> window;
};

}  // namespace framework
