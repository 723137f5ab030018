#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/windows/BaseMediator.h"
#include "framework/windows/WindowData.h"
#include "framework/windows/WindowUI.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace transitiontest {

class PanelView : public framework::WindowUI {};

// Records its shows and hides; otherwise the base mediator.
class PanelMediator : public framework::BaseMediator<PanelView> {
public:
    explicit PanelMediator(PanelView& view) : BaseMediator(view) {}

    void SetActive(bool value) override {
        activations.push_back(value);
        BaseMediator::SetActive(value);
    }
    std::vector<bool> activations;
};

// A window of the given size under a windows root on a canvas, and its record
// as the window stack builds it.
struct Panel {
    explicit Panel(float width = 1080, float height = 1920, const std::string& name = "Panel") {
        auto& canvas = platform::SceneObject::CreateUI("Canvas").AddComponent<platform::Canvas>();
        auto& root = platform::SceneObject::CreateUI("UIRoot", &canvas.GetTransform());
        auto& object = platform::SceneObject::CreateUI(name, &root.GetTransform());
        object.GetRectTransform()->SetSizeDelta({width, height});
        group = &object.AddComponent<platform::CanvasGroup>();
        view = &object.AddComponent<PanelView>();
        view->Reset();
        mediator = std::make_shared<PanelMediator>(*view);
        record.Mediator = mediator;
        record.Rectangle = object.GetRectTransform();
        record.Motor = record.Rectangle;
        record.Group = view->group;
        record.Mode = framework::OpenMode::Silently;
    }

    platform::RectTransform& Motor() const { return *record.Motor; }
    float X() const { return Motor().LocalPosition().x; }
    float Y() const { return Motor().LocalPosition().y; }
    float Scale() const { return Motor().LocalScale().x; }
    float Alpha() const { return group->Alpha(); }

    platform::CanvasGroup* group = nullptr;
    PanelView* view = nullptr;
    std::shared_ptr<PanelMediator> mediator;
    framework::WindowData<framework::IMediator> record;
};

}  // namespace transitiontest
