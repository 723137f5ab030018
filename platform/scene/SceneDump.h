#pragma once

#include <string>

namespace platform {

class Scene;
class SceneObject;

// A readable text of an object tree, one object a line, indented by depth:
// the name, "(inactive)" when its own flag is off, then the state text of each
// component that has one (rectangle, label text, button state...).
class SceneDump {
public:
    static std::string Dump(const SceneObject& root);
    static std::string Dump(const Scene& scene);
    // Every loaded scene, then the kept one, each under a "Scene <name>" line.
    static std::string DumpAll();
};

}  // namespace platform
