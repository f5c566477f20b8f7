// A loaded scene: a name, a build index and its root objects in order. The engine keeps one
// extra scene for objects kept alive across loads.
#pragma once

#include <string>
#include <vector>

namespace lullwick {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }

  private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

}  // namespace lullwick
