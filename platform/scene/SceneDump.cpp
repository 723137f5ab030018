#include "platform/scene/SceneDump.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

void DumpInto(const SceneObject& object, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += object.Name();
    if (!object.ActiveSelf()) out += " (inactive)";
    for (const Component* c : object.Components()) {
        const std::string text = c->Describe();
        if (text.empty()) continue;
        out += " | ";
        out += text;
    }
    out += '\n';
    for (const SceneObject* child : object.Children()) DumpInto(*child, depth + 1, out);
}

}  // namespace

std::string SceneDump::Dump(const SceneObject& root) {
    std::string out;
    DumpInto(root, 0, out);
    return out;
}

std::string SceneDump::Dump(const Scene& scene) {
    std::string out;
    for (const SceneObject* root : scene.GetRootObjects()) DumpInto(*root, 0, out);
    return out;
}

std::string SceneDump::DumpAll() {
    std::string out;
    for (const Scene* scene : SceneManager::LoadedScenes()) {
        out += "Scene " + scene->Name() + "\n";
        out += Dump(*scene);
    }
    const Scene& kept = SceneManager::KeptScene();
    if (kept.RootCount() > 0) {
        out += "Scene " + kept.Name() + "\n";
        out += Dump(kept);
    }
    return out;
}

}  // namespace platform
