// A shader, known by name. There are no pixels yet, so a shader is its identity: the game
// checks which shader a material uses and puts the right one back. find() answers the one
// shared shader of a name (made on first use), so two lookups compare equal.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class shader {
 public:
  explicit shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The shared shader of that name; null for an empty name.
  static std::shared_ptr<const shader> find(std::string_view name);

 private:
  std::string name_;
};

}  // namespace engine
