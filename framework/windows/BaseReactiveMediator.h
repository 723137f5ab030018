#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/widgets/BaseButton.h"
#include "framework/windows/BaseMediator.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"

namespace framework {

// A mediator that handles the clicks of its view's action buttons in one place.
// Derived classes subscribe in OnInitialize and unsubscribe in OnDestroy.
template <typename TWindow, typename TReactive>
    requires std::derived_from<TWindow, WindowUI> && std::is_enum_v<TReactive>
class BaseReactiveMediator : public BaseMediator<TWindow> {
public:
    // A handler left on a button must not outlive its mediator.
    ~BaseReactiveMediator() override {
        for (const auto& [button, id] : subscriptions_)
            if (auto* alive = button.Get()) alive->OnClickButton().Remove(id);
    }

    virtual void ProceedButtonAction(TReactive action) { static_cast<void>(action); }

protected:
    BaseReactiveMediator(TWindow& view, const std::vector<BaseButton<TReactive>*>& buttons)
        : BaseMediator<TWindow>(view), reactiveButton(buttons.begin(), buttons.end()) {}

    // ProceedButtonAction becomes a handler of every button's click, in array order.
    void SubscribeToWindowsButtons() {
        for (const auto& button : reactiveButton) {
            auto* alive = button.Get();
            if (!alive) continue;
            const auto id = alive->OnClickButton().Add(
                [this](TReactive action) { ProceedButtonAction(action); });
            subscriptions_.emplace_back(button, id);
        }
    }

    // Takes off, from every button in array order, the handler subscribing added
    // last to it.
    void UnsubscribeToWindowsButtons() {
        for (const auto& button : reactiveButton) {
            for (std::size_t i = subscriptions_.size(); i-- > 0;) {
                if (!(subscriptions_[i].first == button)) continue;
                if (auto* alive = button.Get()) alive->OnClickButton().Remove(subscriptions_[i].second);
                subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    // The buttons whose clicks this mediator handles.
    const std::vector<platform::Handle<BaseButton<TReactive>>> reactiveButton;

private:
    std::vector<std::pair<platform::Handle<BaseButton<TReactive>>, platform::Subscription>>
        subscriptions_;
};

}  // namespace framework
