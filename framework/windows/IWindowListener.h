#pragma once

namespace framework {

// The lifecycle callbacks a windows manager gives a window.
class IWindowListener {
public:
    virtual ~IWindowListener() = default;

    // Created (stack windows: after being shown and made interactive).
    virtual void OnInitialize() = 0;
    // Became the window the user works with.
    virtual void OnFocus() = 0;
    // Stopped being the window the user works with.
    virtual void OnUnfocused() = 0;
    // Being closed; the view is destroyed right after.
    virtual void OnDestroy() = 0;
};

}  // namespace framework
