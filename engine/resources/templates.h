// The registry of object templates by resource path ("prefab/popup/{0}/{1}"). A feature
// registers its builders when its library starts; screens instantiate them under a parent.
// An unknown or unsafe path answers null, never a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/object_template.h"

namespace engine {

class game_object;

class templates {
 public:
  // Registers (or replaces) the template at a path. False for an unsafe path or no builder.
  static bool add(std::string_view path, object_template::builder b, bool active = true);
  static bool remove(std::string_view path);
  static bool contains(std::string_view path);
  // The template at the path (a synchronous load), or null.
  static std::shared_ptr<const object_template> load(std::string_view path);
  // Whether the path was loaded before (an asynchronous load of it completes at once).
  static bool held(std::string_view path);

  // Makes a copy under the parent, as its last child (at the root without one). Null when the
  // template or the path is missing, or no app is running.
  static game_object* instantiate(const std::shared_ptr<const object_template>& tpl, game_object* parent = nullptr);
  static game_object* instantiate(std::string_view path, game_object* parent = nullptr);

  // The template an object was made from (its root's mark), or null.
  static std::shared_ptr<const object_template> origin_of(const game_object& obj);
  // Another object made from the same template as `obj`, under the parent; null when `obj` was
  // not made from a template.
  static game_object* clone(const game_object& obj, game_object* parent = nullptr);

  static std::vector<std::string> paths();
  // Forgets every template and every held mark.
  static void clear();
};

}  // namespace engine
