// pick_tab_templates: the object templates of the shop's gacha tab: the page with its list, its
// row, and the four chests "prefab/chest/..." a row shows (a UI skeleton with "idle" and "open").
// The shop screen's template adds the page under its "contents"; the folder's registration adds
// the row and the chests.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class pick_tab_templates {
 public:
  static constexpr const char* TAG = "pick_tab_templates";
  static constexpr const char* PICK_ITEM = "prefab/popup/shop/pick_item";

  static void register_all();
  // The page "part_pick" under the screen's contents.
  static engine::game_object* add_page(engine::game_object& in_contents);
};
