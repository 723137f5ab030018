#include "hub/ui/debug/DebugScrollerDirector.h"

#include <utility>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/assets/ResourceManagerInstaller.h"
#include "framework/transitions/GuiInstaller.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/WindowsManagerTab.h"
#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/debug/DebugFolderWindowMediator.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowMediator.h"
#include "hub/ui/debug/DebugRemoteGameWindowMediator.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowMediator.h"

namespace hub {

namespace {

// Keeps every mediator it builds, so the host can reach its panels.
class KeepingInstantiator final : public framework::IMediatorInstantiator {
public:
    KeepingInstantiator(std::shared_ptr<framework::IMediatorInstantiator> inner,
                        std::vector<std::shared_ptr<framework::IMediator>>& kept)
        : inner_(std::move(inner)), kept_(kept) {}

    using IMediatorInstantiator::Instantiate;
    std::shared_ptr<framework::IMediator> Instantiate(const framework::MediatorType& mediatorType,
                                                      framework::WindowUI& windowUI) override {
        auto mediator = inner_->Instantiate(mediatorType, windowUI);
        if (mediator) kept_.push_back(mediator);
        return mediator;
    }

private:
    std::shared_ptr<framework::IMediatorInstantiator> inner_;
    std::vector<std::shared_ptr<framework::IMediator>>& kept_;
};

}  // namespace

DebugScrollerDirector::DebugScrollerDirector(std::shared_ptr<platform::DiContainer> container,
                                             platform::Transform* root) {
    _mediatorBinder.Add<DebugRemoteDemoZipWindowMediator>(PanelType::RemoteDemoZip);
    _mediatorBinder.Add<DebugRemoteGameWindowMediator>(PanelType::RemoteGameUrl);
    _mediatorBinder.Add<DebugFolderWindowMediator>(PanelType::LocalFolder);
    _mediatorBinder.Add<DebugRemoteZipGameWindowMediator>(PanelType::RemoteGameZip);

    auto factory = framework::GuiInstaller::WindowFactory(
        std::make_shared<KeepingInstantiator>(container->Resolve<framework::IMediatorInstantiator>(), _created),
        framework::ResourceManagerInstaller::ByKey(), container->Resolve<framework::IFactorySceneObjects>());
    auto windows = std::make_shared<framework::WindowsManagerTab<PanelType>>(root, factory, _mediatorBinder);
    _windows = windows;

    // The tab manager runs no init step, so every panel gets its host here.
    for (const auto& mediator : _created)
        if (auto* panel = dynamic_cast<IDebugPanelMediator*>(mediator.get())) {
            panel->AssignWindowsManager(*this);
            if (dynamic_cast<DebugFolderWindowMediator*>(panel)) _panels[PanelType::LocalFolder] = panel;
            else if (dynamic_cast<DebugRemoteGameWindowMediator*>(panel)) _panels[PanelType::RemoteGameUrl] = panel;
            else if (dynamic_cast<DebugRemoteZipGameWindowMediator*>(panel)) _panels[PanelType::RemoteGameZip] = panel;
            else _panels[PanelType::RemoteDemoZip] = panel;
        }

    _switcher = windows->Switcher();
    if (auto* switcher = _switcher.Get())
        _tabSubscription = switcher->OnClickOpenTab().Add([this](PanelType tab) { ClickOpenTab(tab); });
}

DebugScrollerDirector::~DebugScrollerDirector() {
    if (auto* switcher = _switcher.Get()) switcher->OnClickOpenTab().Remove(_tabSubscription);
}

IDebugPanelMediator* DebugScrollerDirector::Panel(PanelType tab) const {
    const auto found = _panels.find(tab);
    return found == _panels.end() ? nullptr : found->second;
}

void DebugScrollerDirector::ClickOpenTab(PanelType tab) { Open(tab, "tab"); }

void DebugScrollerDirector::OpenPanel(PanelType opened, PanelType from) {
    Open(opened, "opened");
    if (opened == PanelType::LocalFolder)
        if (auto* panel = Panel(opened)) panel->OpenFrom(from);
}

void DebugScrollerDirector::Open(PanelType tab, const char* paramName) {
    switch (tab) {
        case PanelType::LocalFolder:
            _windows->OpenWindow<DebugFolderWindowMediator>({}, framework::OpenMode::Overlay, 0);
            return;
        case PanelType::RemoteGameUrl:
            _windows->OpenWindow<DebugRemoteGameWindowMediator>({}, framework::OpenMode::Overlay, 0);
            return;
        case PanelType::RemoteGameZip:
            _windows->OpenWindow<DebugRemoteZipGameWindowMediator>({}, framework::OpenMode::Overlay, 0);
            return;
        case PanelType::RemoteDemoZip:
            _windows->OpenWindow<DebugRemoteDemoZipWindowMediator>({}, framework::OpenMode::Overlay, 0);
            return;
    }
    throw ActionOutOfRange(paramName, tab);
}

}  // namespace hub
