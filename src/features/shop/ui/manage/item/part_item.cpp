/*
 * Builds the item tab's rows and draws, sells and explains them. make_items turns the ownership of
 * the knight armour and the kKeyRows table into item_data; item::refresh then reads the shop table
 * through the stored index and picks the armour or the key layout. A buy tap goes through
 * onBuyClick and show_buy_confirm to the shared row confirm. kKeyRows serves both the list and
 * key_type_of, so the order, the pictures and the counters of the key rows all come from one
 * place.
 */
#include "src/features/shop/ui/manage/item/part_item.h"

#include <array>

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/ui/manage/row_buy.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_shop::manage::item {

namespace {

using index = shop_enum::index;
using goods = ns_goods::goods_enum::goods_type;

// Ties a shop row to the goods it sells and to its art. The picture number indexes sprite_list and
// sprite_bg_list alike, so both lists must keep the same order.
struct key_row {
  index row;
  goods key;
  int picture;  // the position of its picture and background
};

// The list order; the pictures stand in another order.
constexpr std::array<key_row, 5> kKeyRows = {{
    {index::KEY_DUNGEON_DWARF, goods::KEY_DUNGEON_DWARF, 0},
    {index::KEY_DUNGEON_FLAME, goods::KEY_DUNGEON_FLAME, 1},
    {index::KEY_DUNGEON_VORUN, goods::KEY_DUNGEON_VORUN, 3},
    {index::KEY_PVP_BASIC, goods::KEY_PVP_BASIC, 2},
    {index::KEY_RAID, goods::KEY_RAID, 4},
}};

}  // namespace

// --- item ---

bool item::init() {
  // Only a failing base stops init. A missing widget is reported but does not make init fail, so
  // refresh() has to cope with null widgets.
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_bg_.get(), "img_pic_bg");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, game_obj_layer_basic_.get(), "game_obj_layer_basic");
  u.check_null(TAG, game_obj_layer_pic_.get(), "game_obj_layer_pic");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, key_.get(), "key");
  u.check_null(TAG, pic_armor_.get(), "pic_armor");
  u.check_null(TAG, btn_info_.get(), "btn_info");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  img_pic_bg_ = in_widgets.img_pic_bg;
  img_pic_ = in_widgets.img_pic;
  game_obj_layer_basic_ = in_widgets.game_obj_layer_basic;
  game_obj_layer_pic_ = in_widgets.game_obj_layer_pic;
  txt_title_ = in_widgets.txt_title;
  txt_desc_ = in_widgets.txt_desc;
  btn_buy_ = in_widgets.btn_buy;
  key_ = in_widgets.key;
  pic_armor_ = in_widgets.pic_armor;
  btn_info_ = in_widgets.btn_info;
}

// Scans the same table that make_items lists, so a key row added to kKeyRows gets its place and
// its counter together. The armour row is not in the table and gives NONE.
goods item::key_type_of(index in_index) {
  for (const key_row& k : kKeyRows) {
    if (k.row == in_index) return k.key;
  }
  return goods::NONE;
}

std::string item::str_title(const shop_data& in_row) {
  const shop_mgr::reward_list rewards = shop_mgr::instance().get_reward(&in_row);
  if (rewards.empty() || !rewards.front()) return "";
  // The flag is true here but false for the title in refresh(), so the confirm text can differ
  // from the title on the row.
  return ns_reward::reward_mgr::instance().str_reward(rewards.front().get(), true);
}

void item::set_image(engine::ui::image* in_img, const sprite_ptr& in_sprite) {
  if (!in_img) return;
  if (in_sprite) in_img->set_sprite(in_sprite);
  // Without a sprite the image keeps its old one, so it must be hidden or a reused row would show
  // another row's picture.
  util_mgr::instance().set_visible_obj(in_img, in_sprite != nullptr);
}

bool item::refresh() {
  if (!data()) return false;
  const std::shared_ptr<shop_data> row = shop_mgr::instance().get_data(data()->shop_index);
  if (!row) return false;
  const shop_mgr::reward_list rewards = shop_mgr::instance().get_reward(row.get());
  if (rewards.empty()) return false;
  const util_mgr& u = util_mgr::instance();
  // This one test picks the layout. Each of the four parts is set on every draw, shown or hidden,
  // because a reused row may last have drawn the other kind: the armour row turns on the basic
  // layer and the info button, a key row the picture layer and the counter.
  const bool is_armor = row->index == index::ARMOR_HIGH_CLASS_KNIGHT;
  u.set_visible_obj(game_obj_layer_basic_.get(), is_armor);
  u.set_visible_obj(game_obj_layer_pic_.get(), !is_armor);
  u.set_visible_obj(key_.get(), !is_armor);
  u.set_visible_obj(btn_info_.get(), is_armor);
  if (is_armor) {
    const auto& first = rewards.front();
    // index() is handed on as an armour number, which holds only for an EQUIPMENT reward; with any
    // other type the figure is left untouched.
    if (pic_armor_ && first && first->type() == ns_reward::reward_enum::type::EQUIPMENT) {
      pic_armor_->set_info(first->index(), ns_team::team_enum::team_type::NONE, ns_scene::scene_enum::index::NONE, -1);
    }
  } else {
    set_image(img_pic_bg_.get(), data()->bg_sprite);
    set_image(img_pic_.get(), data()->pic_sprite);
    const goods key = key_type_of(row->index);
    if (ns_goods::goods_key* counter = key_.get()) {
      // Takes back the showing done above for every row that is not the armour: a row outside
      // kKeyRows has no key to count.
      if (key == goods::NONE) {
        u.set_visible_obj(counter, false);
      } else {
        counter->set_info(key);
      }
    }
  }
  const auto& first = rewards.front();
  // The list is not empty here, but its first entry may still be null; the title is then blank and
  // the rest of the row is drawn.
  u.set_text(txt_title_.get(), first ? ns_reward::reward_mgr::instance().str_reward(first.get(), false) : "", "");
  if (engine::ui::text* desc = txt_desc_.get()) desc->set_text(str_row_desc(rewards, false));
  set_row_cost(btn_buy_.get(), *row);
  return true;
}

void item::onBuyClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_buy_confirm();
}

bool item::show_buy_confirm() {
  if (!data()) return false;
  const std::shared_ptr<shop_data> row = shop_mgr::instance().get_data(data()->shop_index);
  // The order matters: str_title dereferences the row, and the && keeps it from running when the
  // table row is gone.
  return row && show_row_buy_confirm(row.get(), str_title(*row));
}

void item::onInfoClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The click has already sounded, so a tap on a key row is heard but opens nothing. refresh()
  // shows the button on the armour row only.
  if (data()->shop_index != index::ARMOR_HIGH_CLASS_KNIGHT) return;
  ns_equipment::equipment_mgr::instance().show_overview(INDEX_ARMOR_HIGH_CLASS_KNIGHT, ns_scene::scene_enum::index::NONE,
                                                        -1);
}

// --- list ---

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  // No info entry means the armour is not owned. Its row goes in first and needs no sprites, since
  // refresh() draws it from the reward.
  if (!ns_equipment::equipment_info_mgr_my::instance().get_info(item::INDEX_ARMOR_HIGH_CLASS_KNIGHT)) {
    AddDataItem(std::make_shared<item_data>(index::ARMOR_HIGH_CLASS_KNIGHT, nullptr, nullptr));
  }
  // The array order is the display order, while k.picture picks the art: the third key row, vorun,
  // takes picture 3 and the fourth, PvP, takes picture 2.
  for (const key_row& k : kKeyRows) {
    AddDataItem(std::make_shared<item_data>(k.row, sprite_at(sprite_list, k.picture),
                                            sprite_at(sprite_bg_list, k.picture)));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace ns_shop::manage::item
