#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: its name (the key it was loaded by) and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.size(); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string name_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace platform
