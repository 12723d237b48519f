// equipment_templates: the object templates of the equipment screens: the equipment popup with its
// tabs, weapon and accessory grids (and their cell), armour grid (and its tile), goods bar and the
// overview panel with its four pages, the element change popup with its row, and the armour take
// and overview popups. The composition root registers them; the popup root is a full-screen dark
// background with the window inside, the tabs under "contents" / "tab" of the root.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class equipment_templates {
 public:
  static constexpr const char* TAG = "equipment_templates";

  static constexpr const char* EQUIPMENT_MANAGE_ITEM = "prefab/popup/equipment/equipment_manage_item";
  static constexpr const char* EQUIPMENT_MANAGE_ARMOR_ITEM = "prefab/popup/equipment/equipment_manage_armor_item";
  static constexpr const char* EQUIPMENT_PROPERTY_CHANGE_ITEM = "prefab/popup/equipment/equipment_property_change_item";

  // The cells and rows the popups instantiate.
  static void register_all();
  // The cells under the three paths above.
  static void build_manage_item(engine::game_object& root);
  static void build_manage_armor_item(engine::game_object& root);
  static void build_property_change_item(engine::game_object& root);
  // The equipment screen's pages: a weapon or accessory grid (under in_name), the armour grid.
  static engine::game_object* build_parts_page(engine::game_object* in_contents, const char* in_name);
  static engine::game_object* build_armor_page(engine::game_object* in_contents);
  // The popups, registered by index.
  static void build_manage(engine::game_object& root);
  static void build_property_change(engine::game_object& root);
  static void build_armor_take(engine::game_object& root);
  static void build_armor_overview(engine::game_object& root);
  static void build_armor_overview_have(engine::game_object& root);
};
