// soldier_templates: the object templates of the soldier manage popup: the popup with its tab,
// the page with the sort dropdown and the soldier grid (and its cell), the party panel with its
// slots, and the soldier overview with its pages; and the battle HUD's soldier list with its
// icon. The soldier folder's registration registers them; "contents" holds the tab strip "tab",
// the page "part_manage", the party panel and the overview.
#pragma once

#include "engine/core/vec2.h"

namespace engine {
class game_object;
}  // namespace engine

class soldier_templates {
 public:
  static constexpr const char* TAG = "soldier_templates";

  static constexpr const char* MANAGE_ITEM = "prefab/popup/soldier/soldier_manage_item";
  static constexpr const char* PARTY_ITEM = "prefab/popup/soldier/soldier_manage_party_item";
  static constexpr const char* INGAME_ITEM = "prefab/ingame/soldier/soldier_ingame_item";

  static void register_all();
  static void build_manage(engine::game_object& root);
  // The battle HUD's soldier list of the player's team, under the HUD's canvas.
  static engine::game_object* build_ingame_list(engine::game_object* in_parent, engine::vec2 in_pos);
};
