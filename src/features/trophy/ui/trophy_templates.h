// trophy_templates: the object templates of the trophy screens: the manage popup with its trophy
// and collection tabs, pages and cells, the overviews of a trophy owned or not, and the refund
// notice. The composition root registers them; each popup root is a full-screen dark background
// with the window inside.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class trophy_templates {
 public:
  static constexpr const char* TAG = "trophy_templates";

  static constexpr const char* TROPHY_MANAGE_ITEM = "prefab/popup/trophy/trophy_manage_item";
  static constexpr const char* COLLECTION_MANAGE_ITEM = "prefab/popup/trophy/collection_manage_item";

  // The cells the pages instantiate.
  static void register_all();
  // The popups, registered by index.
  static void build_manage(engine::game_object& root);
  static void build_overview(engine::game_object& root);
  static void build_overview_have(engine::game_object& root);
  static void build_refund(engine::game_object& root);
};
