#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/engine/Application.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingListCellView.h"
#include "platform/ui/Sprite.h"

namespace hub {

// The tile of one entry: its icon, its name and, in the editor only, a debug
// line; a tap raises the entry. T is the entry's shared record.
template <typename T>
class GameItemUI : public platform::RecyclingListCellView {
public:
    platform::Handle<platform::Image> _icon;
    platform::Handle<platform::CanvasGroup> _selfCanvasGroup;
    platform::Handle<platform::RectTransform> _selfRect;
    platform::Handle<platform::RectTransform> _iconArea;
    platform::Handle<platform::AspectRatioFitter> _aspectRatioFitter;
    platform::Handle<platform::Label> _name;
    platform::Handle<platform::Label> _debugText;
    platform::Handle<platform::Button> _selfButton;

    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }
    platform::Event<T>& OnClickToItem() { return _onClickToItem; }

    platform::RectTransform* SelfRectTransform() const { return _selfRect.Get(); }
    // The tile's size on its template: the extent a list gives it.
    platform::Vector2 Size() const {
        const auto* rect = _selfRect.Get();
        return rect ? rect->Rect().Size() : platform::Vector2::Zero();
    }

    virtual GameItemUI& InitializeModel(T data) = 0;
    virtual GameItemUI& InitializeSprite(std::shared_ptr<platform::Sprite> sprite) = 0;

    void ClickItem() {
        if (_onClickToItem.HasHandlers()) _onClickToItem.Raise(_data);
    }
    GameItemUI& ClearEventSubscribers() {
        _onClickToItem.Clear();
        return *this;
    }
    GameItemUI& SetActive(bool value) {
        Object().SetActive(value);
        return *this;
    }
    // Hidden or shown without leaving its place in the layout.
    GameItemUI& SetAlpha(bool value) {
        if (auto* group = _selfCanvasGroup.Get()) group->SetAlpha(value ? 1.0f : 0.0f);
        return *this;
    }

protected:
    void Awake() override {
        if (auto* button = _selfButton.Get()) _clickSubscription = button->OnClick().Add([this] { ClickItem(); });
        if (auto* debug = _debugText.Get()) debug->Object().SetActive(platform::Application::IsEditor());
    }
    void OnDestroy() override {
        if (auto* button = _selfButton.Get()) button->OnClick().Remove(_clickSubscription);
    }

    // The icon's proportions; a sprite without height keeps the last ones.
    void FitIconTo(const platform::Sprite& sprite) {
        const auto size = sprite.Rect().Size();
        if (auto* fitter = _aspectRatioFitter.Get(); fitter && size.y > 0) fitter->SetAspectRatio(size.x / size.y);
    }

private:
    T _data{};
    platform::Event<T> _onClickToItem;
    platform::Subscription _clickSubscription = 0;
};

}  // namespace hub
