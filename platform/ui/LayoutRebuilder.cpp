#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

namespace {

struct State {
    std::vector<Handle<RectTransform>> pending;
    int rebuilding = 0;
};

State& S() {
    static State state;
    return state;
}

template <typename Action>
void PerformCalculation(RectTransform* rect, const Action& action) {
    if (!rect) return;
    SceneObject& object = rect->Object();
    const auto elements = LayoutUtility::ActiveComponents<ILayoutElement>(object);
    // A subtree without layout elements or groups has nothing to report.
    if (elements.empty() && LayoutUtility::ActiveComponents<ILayoutGroup>(object).empty()) return;
    for (SceneObject* child : object.Children())
        PerformCalculation(child->GetRectTransform(), action);
    for (ILayoutElement* element : elements) action(*element);
}

template <typename Action>
void PerformControl(RectTransform* rect, const Action& action) {
    if (!rect) return;
    SceneObject& object = rect->Object();
    const auto controllers = LayoutUtility::ActiveComponents<ILayoutController>(object);
    if (controllers.empty()) return;
    // Own size first, then the children, which depend on it.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (SceneObject* child : object.Children()) PerformControl(child->GetRectTransform(), action);
}

struct RebuildingScope {
    RebuildingScope() { ++S().rebuilding; }
    ~RebuildingScope() { --S().rebuilding; }
    RebuildingScope(const RebuildingScope&) = delete;
    RebuildingScope& operator=(const RebuildingScope&) = delete;
};

void Rebuild(RectTransform& rect) {
    const RebuildingScope scope;
    PerformCalculation(&rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformControl(&rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformCalculation(&rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformControl(&rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

bool HasActiveController(const RectTransform& rect) {
    return !LayoutUtility::ActiveComponents<ILayoutController>(rect.Object()).empty();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    auto& s = S();
    if (s.rebuilding > 0 || !rect.IsAlive()) return;
    RectTransform* root = &rect;
    for (SceneObject* parent = rect.Object().Parent(); parent; parent = parent->Parent()) {
        RectTransform* parentRect = parent->GetRectTransform();
        if (!parentRect || LayoutUtility::ActiveComponents<ILayoutGroup>(*parent).empty()) break;
        root = parentRect;
    }
    if (root == &rect && !HasActiveController(rect)) return;
    const bool queued =
        std::any_of(s.pending.begin(), s.pending.end(),
                    [&](const Handle<RectTransform>& h) { return h.Get() == root; });
    if (!queued) s.pending.emplace_back(*root);
    auto& loop = Engine::Instance().Loop();
    if (!loop.HasStep(FramePhase::PostLateUpdate, StepName))
        loop.AppendStep(FramePhase::PostLateUpdate,
                        {std::string(StepName), &LayoutRebuilder::RebuildPending});
}

void LayoutRebuilder::RebuildPending() {
    auto& s = S();
    if (s.rebuilding > 0) return;
    auto batch = std::move(s.pending);
    s.pending.clear();
    // Parents before children: a parent's pass may resize what a child lays out.
    std::vector<std::pair<int, RectTransform*>> roots;
    for (const auto& handle : batch)
        if (RectTransform* rect = handle.Get()) {
            int depth = 0;
            for (const SceneObject* o = rect->Object().Parent(); o; o = o->Parent()) ++depth;
            roots.emplace_back(depth, rect);
        }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, rect] : roots)
        if (rect->IsAlive()) Rebuild(*rect);
}

bool LayoutRebuilder::IsRebuilding() { return S().rebuilding > 0; }

std::size_t LayoutRebuilder::PendingCount() { return S().pending.size(); }

void LayoutRebuilder::Reset() {
    S().pending.clear();
    S().rebuilding = 0;
}

}  // namespace platform
