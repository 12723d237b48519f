/*
 * Fills one reward slot: name and amount as text, and one picture chosen by the reward's type. The
 * pictures are separate widgets in the same slot, so set_reward hides them all and then makes the
 * fitting one visible. Pick keys lead to the star row and equipment to one of two picture widgets;
 * other rewards use a sprite from reward_mgr, except star stone, which has its own image.
 */
#include "src/features/shop/ui/manage/reward_obj.h"

#include <string>

#include "src/features/equipment/equipment_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"

namespace ns_shop::manage {

namespace {

using reward_type = ns_reward::reward_enum::type;
using key = ns_pick_key::pick_key_enum::index;

constexpr auto NO_TEAM = ns_team::team_enum::team_type::NONE;
constexpr auto NO_SCENE = ns_scene::scene_enum::index::NONE;

}  // namespace

bool reward_soldier::set_info(int in_star) {
  if (in_star < 1) return false;
  // The star row is optional here: a valid star answers true even when there is nothing to light,
  // unlike in set_star.
  if (star_) star_->set_info(in_star);
  return true;
}

bool reward_soldier::set_star(int in_star) {
  if (in_star < 1 || !star_) return false;
  return star_->set_info(in_star);
}

void reward_obj::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_value_ = in_widgets.txt_value;
  img_reward_ = in_widgets.img_reward;
  img_reward_star_stone_ = in_widgets.img_reward_star_stone;
  pic_equipment_ = in_widgets.pic_equipment;
  pic_armor_ = in_widgets.pic_armor;
  soldier_ = in_widgets.soldier;
}

bool reward_obj::set_info(const reward* in_reward) {
  if (!in_reward) return false;
  // The answers of the three steps are dropped, so a slot without a title text still gets its
  // amount and picture.
  set_title(in_reward);
  set_value(in_reward);
  set_reward(in_reward);
  return true;
}

bool reward_obj::set_title(const reward* in_reward) {
  if (!in_reward) return false;
  return util_mgr::instance().set_text(txt_title_.get(), ns_reward::reward_mgr::instance().str_reward(in_reward, false),
                                       "");
}

bool reward_obj::set_value(const reward* in_reward) {
  if (!in_reward) return false;
  const util_mgr& u = util_mgr::instance();
  // An amount of 1500 reads "x1,500".
  return u.set_text(txt_value_.get(), "x" + u.str_num(in_reward->value()), "");
}

void reward_obj::hide_pictures() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(img_reward_star_stone_.get(), false);
  u.set_visible_obj(img_reward_.get(), false);
  u.set_visible_obj(pic_equipment_.get(), false);
  u.set_visible_obj(pic_armor_.get(), false);
  u.set_visible_obj(soldier_.get(), false);
}

bool reward_obj::set_reward(const reward* in_reward) {
  if (!in_reward) return false;
  // Done before the type is looked at, so a reward that ends without a picture does not keep the
  // previous one's.
  hide_pictures();
  const util_mgr& u = util_mgr::instance();
  switch (in_reward->type()) {
    case reward_type::PICK_KEY:
      // Returns directly: a key without a star grade leaves the slot without a picture and does
      // not fall back to the sprite below.
      return set_pick_key(static_cast<key>(in_reward->index()));
    case reward_type::EQUIPMENT:
      return set_equipment(in_reward->index());
    case reward_type::GOODS:
      if (in_reward->index() == static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE)) {
        // This image already carries its sprite from the template, so it just needs showing. Other
        // goods leave the switch and take the sprite path.
        return u.set_visible_obj(img_reward_star_stone_.get(), true);
      }
      break;
    default:
      break;
  }
  engine::ui::image* img = img_reward_.get();
  const auto pic = ns_reward::reward_mgr::instance().get_pic(in_reward);
  // img_reward_ is still hidden at this point, so without a new sprite its old one does not
  // reappear.
  if (!img || !pic) return false;
  img->set_sprite(pic);
  return u.set_visible_obj(img, true);
}

// Does not hide the other pictures; set_reward has done so before calling it, and a direct caller
// has to see to that.
bool reward_obj::set_equipment(int in_equipment_index) {
  if (in_equipment_index < 0) return false;
  const auto row = ns_equipment::equipment_mgr::instance().get_data(in_equipment_index);
  if (!row) return false;
  // Armour has a picture widget of its own, so it branches off before pic_equipment_ is needed.
  if (row->type == ns_equipment::equipment_enum::type::ARMOR) return set_armor(*row);
  ns_pic::pic_equipment* pic = pic_equipment_.get();
  if (!pic) return false;
  pic->set_info(row->index, NO_TEAM, NO_SCENE, -1);
  return util_mgr::instance().set_visible_obj(pic, true);
}

bool reward_obj::set_armor(const ns_equipment::equipment_data& in_row) {
  ns_pic::pic_armor* pic = pic_armor_.get();
  if (!pic) return false;
  pic->set_info(in_row.index, NO_TEAM, NO_SCENE, -1);
  return util_mgr::instance().set_visible_obj(pic, true);
}

bool reward_obj::set_soldier(int in_star) {
  reward_soldier* soldier = soldier_.get();
  if (in_star < 1 || !soldier) return false;
  soldier->set_info(in_star);
  return util_mgr::instance().set_visible_obj(soldier, true);
}

// Turns the key into a plain star count, so SOLDIER_STAR_5 ends as set_soldier(5). A further grade
// needs its own case here.
bool reward_obj::set_pick_key(key in_key) {
  switch (in_key) {
    case key::SOLDIER_STAR_4:
      return set_soldier(4);
    case key::SOLDIER_STAR_5:
      return set_soldier(5);
    default:
      return false;
  }
}

}  // namespace ns_shop::manage
