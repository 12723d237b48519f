// Scene builders by file name ("login", "game", "loading", ...). A builder makes the scene's
// objects; the app calls it when that scene loads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class app;

class scene_registry {
 public:
  using builder = std::function<void(app&)>;

  // Registers (or replaces) the builder of a scene.
  void add(std::string name, builder b) { builders_[std::move(name)] = std::move(b); }
  bool contains(const std::string& name) const { return builders_.count(name) != 0; }
  const builder* find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : builders_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, builder> builders_;
};

}  // namespace engine
