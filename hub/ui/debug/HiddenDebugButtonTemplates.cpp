#include <string>

#include "hub/ui/HiddenDebugButtons.h"
#include "hub/ui/TemplateKit.h"
#include "hub/ui/WindowsConductorUI.h"
#include "hub/ui/debug/AdsDebugButtonUI.h"
#include "hub/ui/debug/OpenDebugWindowButtonUI.h"
#include "hub/ui/debug/RateUsDebugButtonUI.h"
#include "hub/ui/debug/WebViewEditorCloseDebugButtonUI.h"
#include "hub/ui/debug/WebViewSpyOnLoadDebugButtonUI.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

// An invisible button filling its parent.
template <typename TButton>
platform::SceneObject& Hidden(platform::Transform* parent) {
    const TemplateKit kit;
    platform::SceneObject& object = TemplateKit::Node(platform::TypeName<TButton>(), parent);
    TemplateKit::Stretch(object);
    kit.Shape(object, platform::Color::Clear());
    auto& button = object.AddComponent<TButton>();
    button._button = &object.AddComponent<platform::Button>();
    return object;
}

const platform::TemplateRegistrar openDebugWindow(std::string(HiddenDebugButtons::OpenDebugWindowKey),
                                                  &Hidden<OpenDebugWindowButtonUI>);
const platform::TemplateRegistrar adsDebug(std::string(HiddenDebugButtons::AdsDebugKey), &Hidden<AdsDebugButtonUI>);
const platform::TemplateRegistrar rateUsDebug(std::string(HiddenDebugButtons::RateUsDebugKey),
                                              &Hidden<RateUsDebugButtonUI>);
const platform::TemplateRegistrar spyOnLoad(std::string(HiddenDebugButtons::SpyOnLoadKey),
                                            &Hidden<WebViewSpyOnLoadDebugButtonUI>);
const platform::TemplateRegistrar editorClose(std::string(HiddenDebugButtons::EditorCloseKey),
                                              &Hidden<WebViewEditorCloseDebugButtonUI>);

}  // namespace

}  // namespace hub
