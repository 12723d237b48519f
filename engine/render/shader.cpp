/*
 * Hands out shaders from a static map that keeps its own reference, so a shader once found stays
 * the same object.
 */
#include "engine/render/shader.h"

#include <map>

namespace engine {

std::shared_ptr<const shader> shader::find(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const shader>, std::less<>> known;
  if (name.empty()) return nullptr;
  if (const auto it = known.find(name); it != known.end()) return it->second;
  auto s = std::make_shared<const shader>(std::string(name));
  known.emplace(std::string(name), s);
  return s;
}

}  // namespace engine
