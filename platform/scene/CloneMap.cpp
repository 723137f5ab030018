#include "platform/scene/CloneMap.h"

namespace platform {

namespace {

thread_local detail::CloneFixups* current = nullptr;

}  // namespace

SceneObject* CloneMap::Find(const SceneObject* original) const {
    const auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::Find(const Component* original) const {
    const auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

void CloneMap::Add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }

void CloneMap::Add(const Component& original, Component& copy) { components_[&original] = &copy; }

namespace detail {

CloneFixups::CloneFixups() : outer_(current) { current = this; }

CloneFixups::~CloneFixups() {
    if (current == this) current = outer_;
}

CloneFixups* CloneFixups::Current() { return current; }

void CloneFixups::Apply(const CloneMap& map) {
    if (current == this) current = outer_;
    for (const auto& [reference, fix] : fixes_) fix(reference, map);
}

}  // namespace detail

}  // namespace platform
