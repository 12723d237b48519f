// shop_tab_templates: the object templates of the shop screen's selling pages (star stones,
// special products, packages, mileage, items and the event shop) and of their list rows. The shop screen's
// template calls add_pages under its "contents"; the folder's registration adds the rows.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class shop_tab_templates {
 public:
  static constexpr const char* TAG = "shop_tab_templates";

  static constexpr const char* STARSTONE_ITEM = "prefab/popup/shop/starstone_item";
  static constexpr const char* SPECIAL_ITEM = "prefab/popup/shop/special_item";
  static constexpr const char* PACKAGE_ITEM = "prefab/popup/shop/package_item";
  static constexpr const char* MILEAGE_ITEM = "prefab/popup/shop/mileage_item";
  static constexpr const char* ITEM_ITEM = "prefab/popup/shop/item_item";
  static constexpr const char* SANTA_SLIME2_ITEM = "prefab/popup/shop/santa_slime2_item";

  // The rows the pages instantiate.
  static void register_all();
  // The pages "part_package", "part_special", "part_item", "part_starstone", "part_mileage" and
  // "part_santa_slime2"
  // under the screen's contents, each hidden until its tab shows it.
  static void add_pages(engine::game_object& in_contents);
  // One page each, under that parent.
  static engine::game_object* add_starstone(engine::game_object& in_parent);
  static engine::game_object* add_special(engine::game_object& in_parent);
  static engine::game_object* add_package(engine::game_object& in_parent);
  static engine::game_object* add_mileage(engine::game_object& in_parent);
  static engine::game_object* add_item(engine::game_object& in_parent);
  static engine::game_object* add_santa_slime2(engine::game_object& in_parent);
};
