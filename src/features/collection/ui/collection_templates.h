// collection_templates: the object template of the collection overview popup. The composition
// root registers it; the root is a full-screen dark background with the window inside.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class collection_templates {
 public:
  static constexpr const char* TAG = "collection_templates";

  static void build_overview(engine::game_object& root);
};
