// An object template: a C++ builder registered under a resource path that makes the object
// tree, adds its components and wires the references an editor would have set. Instantiated
// through engine::templates. Immutable once registered; shared by every load of its path.
#pragma once

#include <functional>
#include <string>

namespace engine {

class game_object;

class object_template {
 public:
  // The builder receives the new root (inactive while building, so that awake runs only once
  // the whole tree is wired) and fills it in.
  using builder = std::function<void(game_object& root)>;

  object_template(std::string path, builder b, bool active = true)
      : path_(std::move(path)), builder_(std::move(b)), active_(active) {}

  const std::string& path() const { return path_; }
  // The root's name: the last segment of the path.
  std::string name() const;
  // Whether the made root is active (a template saved inactive makes inactive copies).
  bool active() const { return active_; }
  const builder& build() const { return builder_; }

 private:
  std::string path_;
  builder builder_;
  bool active_;
};

}  // namespace engine
