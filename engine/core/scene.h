#pragma once
// Scenes: a set of root objects, registered by build index and name and built by a C++
// function (what an editor would author). Loading replaces every object except those in the
// persistent scene; the switch happens at the end of the frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : build_index_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return build_index_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class World;
  friend class Transform;
  int build_index_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// A background load: progress climbs to 0.9 and holds there until activation is allowed;
// then the scene switches at the end of that frame and the operation is done.
struct AsyncOperation {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  int buildIndex = -1;
};

using SceneBuilder = std::function<void()>;

struct SceneInfo {
  int buildIndex;
  std::string name;
  SceneBuilder build;
};

}  // namespace engine
