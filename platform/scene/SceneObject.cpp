#include "platform/scene/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

std::string& DefaultNameStorage() {
    static std::string name = "New SceneObject";
    return name;
}

template <typename Message>
void SendToActiveComponents(SceneObject& object, Message message) {
    for (Component* c : object.Components())
        if (c->IsActiveAndEnabled()) ComponentLoop::Invoke(*c, message);
}

}  // namespace

SceneObject::SceneObject(Key, std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

const std::string& SceneObject::DefaultName() { return DefaultNameStorage(); }

void SceneObject::SetDefaultName(std::string name) { DefaultNameStorage() = std::move(name); }

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, false);
}

SceneObject& SceneObject::CreateUI(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, true);
}

SceneObject& SceneObject::CreateWith(std::string name, Transform* parent, bool rect) {
    if (parent) parent->Object().ThrowIfDestroyed("Create");
    ComponentLoop::Install();
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    std::shared_ptr<Transform> transform;
    if (rect) {
        auto rectTransform = std::make_shared<RectTransform>();
        object->rect_ = rectTransform.get();
        transform = std::move(rectTransform);
    } else {
        transform = std::make_shared<Transform>();
    }
    transform->owner_ = object.get();
    object->components_.push_back(transform);
    SceneObject& result = *object;
    if (parent) {
        parent->Object().children_.push_back(object);
        object->parent_ = &parent->Object();
    } else {
        Scene& scene = SceneManager::TargetScene();
        scene.roots_.push_back(object);
        object->scene_ = &scene;
    }
    result.AfterMove(nullptr);
    return result;
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    auto object = std::make_shared<SceneObject>(Key{}, std::move(name));
    auto transform = std::make_shared<Transform>();
    transform->owner_ = object.get();
    object->components_.push_back(transform);
    object->activeSelf_ = false;
    return object;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (alive_) RefreshActiveState();
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*components_.front());
}

RectTransform* SceneObject::GetRectTransform() const { return rect_; }

RectTransform& SceneObject::EnsureRectTransform() {
    if (auto* existing = GetRectTransform()) return *existing;
    ThrowIfDestroyed("EnsureRectTransform");
    auto old = std::static_pointer_cast<Transform>(components_.front());
    auto rect = std::make_shared<RectTransform>();
    rect->owner_ = this;
    components_.front() = rect;
    rect_ = rect.get();
    static_cast<Transform&>(*rect).CopyPlacementFrom(*old);
    old->destroyed_ = true;
    KeepUntilEndOfFrame(old);
    RefreshComponent(*rect);
    return *rect;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= children_.size())
        throw ArgumentOutOfRangeException("index", "Transform child out of bounds");
    return *children_[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> result;
    result.reserve(children_.size());
    for (const auto& c : children_) result.push_back(c.get());
    return result;
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (const auto& c : components_)
        if (!c->destroyed_) result.push_back(c.get());
    return result;
}

std::string SceneObject::ToString() const { return name_ + " (SceneObject)"; }

void SceneObject::ThrowIfDestroyed(std::string_view operation) const {
    if (!alive_)
        throw InvalidOperationException(
            fmt::format("The object {} has been destroyed but you are still trying to use it ({}).",
                        ToString(), operation));
}

void SceneObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->owner_ = this;
    components_.push_back(component);
    RefreshComponent(*component);
}

void SceneObject::RefreshComponent(Component& c) {
    if (c.destroyed_) return;
    SceneObject& object = *c.owner_;
    if (object.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        ComponentLoop::Invoke(c, &Component::Awake);
    }
    const bool wanted = c.enabled_ && object.activeInHierarchy_ && !c.destroying_ && !c.destroyed_;
    if (wanted && !c.enabledState_) {
        c.enabledState_ = true;
        ComponentLoop::Register(c);
        ComponentLoop::Invoke(c, &Component::OnEnable);
    } else if (!wanted && c.enabledState_) {
        c.enabledState_ = false;
        ComponentLoop::Unregister(c);
        ComponentLoop::Invoke(c, &Component::OnDisable);
    }
}

std::vector<std::shared_ptr<SceneObject>>* SceneObject::SiblingList() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

std::shared_ptr<SceneObject> SceneObject::TakeFromHolder() {
    auto self = shared_from_this();
    if (auto* list = SiblingList()) {
        const auto it = std::find(list->begin(), list->end(), self);
        if (it != list->end()) list->erase(it);
    }
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

SceneObject* SceneObject::Relink(SceneObject* parent, Scene* scene) {
    SceneObject* oldParent = parent_;
    auto self = TakeFromHolder();
    if (parent) {
        parent->children_.push_back(self);
        parent_ = parent;
    } else if (scene) {
        scene->roots_.push_back(self);
        scene_ = scene;
    }
    return oldParent;
}

void SceneObject::AfterMove(SceneObject* oldParent) {
    RefreshActiveState(false);
    SendParentChanged();
    if (oldParent && oldParent != parent_ && oldParent->alive_) oldParent->SendChildrenChanged();
    if (parent_) parent_->SendChildrenChanged();
}

void SceneObject::CollectSubtree(std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(shared_from_this());
    for (const auto& child : children_) child->CollectSubtree(out);
}

void SceneObject::RefreshActiveState(bool notifyParent) {
    std::vector<std::shared_ptr<SceneObject>> changed;
    const auto recompute = [&](auto& self, SceneObject& o, bool parentActive) -> void {
        const bool now = o.activeSelf_ && o.alive_ && !o.destroying_ && parentActive;
        if (now != o.activeInHierarchy_) {
            o.activeInHierarchy_ = now;
            changed.push_back(o.shared_from_this());
        }
        for (const auto& child : o.children_) self(self, *child, now);
    };
    const bool parentActive =
        parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr && scene_->loaded_);
    recompute(recompute, *this, parentActive);
    // Hooks may add or remove components: each object's list is walked as a copy.
    std::vector<std::shared_ptr<Component>> components;
    for (const auto& o : changed) {
        components.assign(o->components_.begin(), o->components_.end());
        for (const auto& c : components) RefreshComponent(*c);
    }
    if (notifyParent && !changed.empty() && changed.front().get() == this && parent_)
        parent_->SendChildrenChanged();
}

void SceneObject::SendParentChanged() {
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectSubtree(subtree);
    for (const auto& o : subtree) SendToActiveComponents(*o, &Component::OnTransformParentChanged);
}

void SceneObject::SendChildrenChanged() {
    SendToActiveComponents(*this, &Component::OnTransformChildrenChanged);
}

void SceneObject::KeepUntilEndOfFrame(std::shared_ptr<const void> keep) {
    Engine::Instance().RunAtEndOfFrame([keep = std::move(keep)] {});
}

void SceneObject::Destroy(SceneObject& object) {
    if (!object.alive_ || object.destroyPending_ || object.destroying_) return;
    object.destroyPending_ = true;
    Engine::Instance().RunAtEndOfFrame([weak = object.weak_from_this()] {
        if (auto target = weak.lock()) DestroyNow(*target);
    });
}

void SceneObject::Destroy(Component& component) {
    if (!component.IsAlive() || component.destroyPending_ || component.destroying_) return;
    component.destroyPending_ = true;
    Engine::Instance().RunAtEndOfFrame([weak = component.weak_from_this()] {
        if (auto target = weak.lock()) DestroyNow(*target);
    });
}

void SceneObject::DestroyImmediate(SceneObject& object) { DestroyNow(object); }

void SceneObject::DestroyImmediate(Component& component) { DestroyNow(component); }

void SceneObject::DestroyNow(SceneObject& object) {
    if (!object.alive_ || object.destroying_) return;
    std::vector<std::shared_ptr<SceneObject>> subtree;
    object.CollectSubtree(subtree);
    for (const auto& o : subtree) o->destroying_ = true;
    object.RefreshActiveState(false);
    for (const auto& o : subtree) {
        const auto components = o->components_;
        for (const auto& c : components) {
            if (c->destroyed_ || c->destroying_) continue;
            c->destroying_ = true;
            if (c->awoken_) ComponentLoop::Invoke(*c, &Component::OnDestroy);
        }
    }
    SceneObject* oldParent = object.parent_;
    auto keep = object.TakeFromHolder();
    for (const auto& o : subtree) {
        o->alive_ = false;
        for (const auto& c : o->components_) c->destroyed_ = true;
    }
    if (oldParent && oldParent->alive_ && !oldParent->destroying_) oldParent->SendChildrenChanged();
    KeepUntilEndOfFrame(std::move(keep));
}

void SceneObject::DestroyNow(Component& component) {
    if (component.destroyed_ || component.destroying_ || !component.owner_) return;
    if (dynamic_cast<Transform*>(&component)) {
        EngineLogger::Default().Log(
            LogType::Error,
            "Destroying the transform component is not permitted. Destroy the SceneObject instead.",
            component.owner_);
        return;
    }
    auto keep = component.shared_from_this();
    component.destroying_ = true;
    RefreshComponent(component);
    if (component.awoken_) ComponentLoop::Invoke(component, &Component::OnDestroy);
    auto& list = component.owner_->components_;
    const auto it = std::find(list.begin(), list.end(), keep);
    if (it != list.end()) list.erase(it);
    component.destroyed_ = true;
    KeepUntilEndOfFrame(std::move(keep));
}

void SceneObject::DontDestroyOnLoad(SceneObject& object) {
    object.ThrowIfDestroyed("DontDestroyOnLoad");
    if (object.parent_) {
        EngineLogger::Default().Log(LogType::Warning,
                                    "DontDestroyOnLoad only works for root objects.", &object);
        return;
    }
    Scene& kept = SceneManager::KeptScene();
    if (object.scene_ == &kept) return;
    object.Relink(nullptr, &kept);
    object.AfterMove(nullptr);
}

SceneObject& SceneObject::Build(const std::shared_ptr<const TemplateBuilder>& builder,
                                Transform* parent) {
    if (!builder || !*builder) throw ArgumentNullException("builder");
    if (parent) parent->Object().ThrowIfDestroyed("Instantiate");
    // Built inside an inactive holder so that nothing wakes before the tree is whole.
    const auto staging = CreateDetached("Staging");
    SceneObject& root = (*builder)(&staging->GetTransform());
    if (root.parent_ != staging.get())
        throw InvalidOperationException(
            "A template builder must create its root under the given parent.");
    root.GetTransform().SetParent(parent, false);
    return root;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
    CloneMap map;
    return Clone(original, parent, map);
}

SceneObject& SceneObject::Clone(const SceneObject& original, Transform* parent, CloneMap& map) {
    original.ThrowIfDestroyed("Instantiate");
    if (parent) parent->Object().ThrowIfDestroyed("Instantiate");
    ComponentLoop::Install();
    // Copied inside an inactive holder so that nothing wakes before the tree is whole.
    const auto staging = CreateDetached("Staging");
    std::vector<std::shared_ptr<Component>> copies;
    std::shared_ptr<SceneObject> root;
    {
        detail::CloneFixups fixups;
        root = CopyTree(original, staging.get(), map, copies);
        fixups.Apply(map);
    }
    for (const auto& copy : copies) copy->OnCloned(map);
    root->name_ = original.name_ + "(Clone)";
    root->GetTransform().SetParent(parent, false);
    return *root;
}

std::shared_ptr<SceneObject> SceneObject::CopyTree(const SceneObject& original, SceneObject* parent,
                                                   CloneMap& map,
                                                   std::vector<std::shared_ptr<Component>>& copies) {
    auto object = std::make_shared<SceneObject>(Key{}, original.name_);
    object->activeSelf_ = original.activeSelf_;
    map.Add(original, *object);
    for (const auto& component : original.components_) {
        if (component->destroyed_) continue;
        std::shared_ptr<Component> copy;
        if (component == original.components_.front()) {
            if (original.rect_)
                copy = std::make_shared<RectTransform>(*original.rect_);
            else
                copy = std::make_shared<Transform>(original.GetTransform());
        } else if (component->copy_) {
            copy = component->copy_(*component);
        } else {
            throw NotSupportedException(component->ToString() + " cannot be cloned.");
        }
        copy->owner_ = object.get();
        copy->frameHooks_ = component->frameHooks_;
        copy->copy_ = component->copy_;
        object->components_.push_back(copy);
        map.Add(*component, *copy);
        copies.push_back(std::move(copy));
    }
    object->rect_ = dynamic_cast<RectTransform*>(object->components_.front().get());
    object->parent_ = parent;
    parent->children_.push_back(object);
    for (const auto& child : original.children_) CopyTree(*child, object.get(), map, copies);
    return object;
}

SceneObject* SceneObject::Find(std::string_view name) {
    const auto search = [&](auto& self, SceneObject& o) -> SceneObject* {
        if (!o.activeInHierarchy_) return nullptr;
        if (o.name_ == name) return &o;
        for (const auto& child : o.children_)
            if (auto* found = self(self, *child)) return found;
        return nullptr;
    };
    for (SceneObject* root : AllRootObjects())
        if (auto* found = search(search, *root)) return found;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::AllRootObjects() {
    std::vector<SceneObject*> roots;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        auto sceneRoots = scene->GetRootObjects();
        roots.insert(roots.end(), sceneRoots.begin(), sceneRoots.end());
    }
    auto kept = SceneManager::KeptScene().GetRootObjects();
    roots.insert(roots.end(), kept.begin(), kept.end());
    return roots;
}

namespace detail {

bool IsAliveObject(const void* sceneObject) {
    return static_cast<const SceneObject*>(sceneObject)->IsAlive();
}

bool IsAliveComponent(const void* component) {
    return static_cast<const Component*>(component)->IsAlive();
}

}  // namespace detail

}  // namespace platform
