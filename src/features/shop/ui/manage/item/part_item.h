// ns_shop::manage::item: the item tab of the shop: the knight armour until the player owns it,
// then the dwarf, flame and vorun dungeon keys, the PvP key and the raid key, each bought with
// the goods its table row names. A key row shows its picture, background and the held count of
// its key; the armour row shows the armour on the hero's figure and its info button. The wallet's
// refresh redraws the shown rows; an equipment change rebuilds a shown page and marks a hidden one
// for a rebuild.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/shop/shop_data.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/ui/manage/tab_page.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/ui/goods/goods_key.h"
#include "src/services/app/ui/btn/btn_buy_brief.h"
#include "src/services/app/ui/pic/pic_armor.h"

namespace ns_shop::manage::item {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(shop_enum::index in_index, sprite_ptr in_pic, sprite_ptr in_bg)
      : shop_index(in_index), pic_sprite(std::move(in_pic)), bg_sprite(std::move(in_bg)) {}
  shop_enum::index shop_index = shop_enum::index::NONE;
  sprite_ptr pic_sprite;
  sprite_ptr bg_sprite;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.item.item";
  static constexpr int INDEX_ARMOR_HIGH_CLASS_KNIGHT = 78;

  bool init() override;
  // The row drawn from its table row; false without data, table row or rewards.
  bool refresh() override;
  // Ignored without data or while a list scrolls; else the click sound and the buy confirm.
  void onBuyClick();
  // Ignored as the buy; the click sound, and the knight armour's overview on its row.
  void onInfoClick();
  bool show_buy_confirm();
  // The first reward's text with its amount; empty without rewards.
  static std::string str_title(const shop_data& in_row);
  // The key goods a key row sells; NONE for any other row.
  static ns_goods::goods_enum::goods_type key_type_of(shop_enum::index in_index);

  struct widgets {
    engine::ui::image* img_pic_bg = nullptr;
    engine::ui::image* img_pic = nullptr;
    engine::game_object* game_obj_layer_basic = nullptr;
    engine::game_object* game_obj_layer_pic = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    btn_buy_brief* btn_buy = nullptr;
    ns_goods::goods_key* key = nullptr;
    ns_pic::pic_armor* pic_armor = nullptr;
    engine::ui::button* btn_info = nullptr;
  };
  void set_widgets(const widgets& in_widgets);
  engine::ui::image* img_pic_bg() const { return img_pic_bg_.get(); }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::game_object* layer_basic() const { return game_obj_layer_basic_.get(); }
  engine::game_object* layer_pic() const { return game_obj_layer_pic_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_buy_brief* btn_buy() const { return btn_buy_.get(); }
  ns_goods::goods_key* key() const { return key_.get(); }
  engine::ui::button* btn_info() const { return btn_info_.get(); }

 private:
  // An image shows its picture, or hides without one.
  static void set_image(engine::ui::image* in_img, const sprite_ptr& in_sprite);

  engine::ref<engine::ui::image> img_pic_bg_;
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::game_object> game_obj_layer_basic_;
  engine::ref<engine::game_object> game_obj_layer_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_buy_brief> btn_buy_;
  engine::ref<ns_goods::goods_key> key_;
  engine::ref<ns_pic::pic_armor> pic_armor_;
  engine::ref<engine::ui::button> btn_info_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.item.list";

  // Recycles every row, then the knight armour while it is not owned and the five key rows;
  // false before set-up.
  bool make_items();

  // Pictures and backgrounds of the key rows, at the same positions.
  std::vector<sprite_ptr> sprite_list;
  std::vector<sprite_ptr> sprite_bg_list;
};

class part_item : public goods_row_page<list> {
 public:
  static constexpr const char* TAG = "ns_shop.manage.item.part_item";
};

}  // namespace ns_shop::manage::item
