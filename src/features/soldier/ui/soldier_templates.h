// soldier_templates: the object templates of the soldier manage popup: the popup with its tab,
// the page with the sort dropdown and the soldier grid (and its cell), the party panel with its
// slots, and the soldier overview. The soldier folder's registration registers them; "contents"
// holds the tab strip "tab", the page "part_manage", the party panel and the overview.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class soldier_templates {
 public:
  static constexpr const char* TAG = "soldier_templates";

  static constexpr const char* MANAGE_ITEM = "prefab/popup/soldier/soldier_manage_item";
  static constexpr const char* PARTY_ITEM = "prefab/popup/soldier/soldier_manage_party_item";

  static void register_all();
  static void build_manage(engine::game_object& root);
};
