/*
 * Shows an armour icon and a badge, each from its own index. Before init the two indices are kept
 * as a pair, and awake replays them once the widgets have been hidden.
 */
#include "src/services/app/ui/pic/pic_hero.h"

#include "src/services/app/ui/pic/pic_draw.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_pic {

void pic_hero::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_hero::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, badge_.get(), "badge");
  return true;
}

bool pic_hero::set_info(int in_equipment_index, badge_index in_badge_index) {
  if (!did_init_) {
    equipment_index_reserved_ = in_equipment_index;
    badge_index_reserved_ = in_badge_index;
    // The flag records that a call is waiting, since no index is refused and none can stand for
    // "nothing kept". A kept call of -1 with badge NONE is therefore still replayed.
    has_reserved_ = true;
    return true;
  }
  set_pic(in_equipment_index);
  set_badge(in_badge_index);
  return true;
}

bool pic_hero::set_info_reserved() {
  if (!did_init_) return false;
  // The kept values are passed on before reset_reserved overwrites them.
  if (has_reserved_) set_info(equipment_index_reserved_, badge_index_reserved_);
  reset_reserved();
  return true;
}

bool pic_hero::reset_reserved() {
  equipment_index_reserved_ = NONE;
  badge_index_reserved_ = badge_index::NONE;
  has_reserved_ = false;
  return true;
}

bool pic_hero::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(img_pic_.get(), false);
  u.set_visible_obj(badge_.get(), false);
  return true;
}

bool pic_hero::set_pic(int in_equipment_index) {
  if (!img_pic_) return false;
  return pic_draw::show_sprite(img_pic_.get(),
                               ns_equipment::equipment_mgr::instance().get_armor_icon(in_equipment_index));
}

bool pic_hero::set_badge(badge_index in_badge_index) {
  if (!badge_) return false;
  // The badge is filled first because its result decides the visibility; a badge shown earlier is
  // hidden again when the new one cannot be drawn.
  const bool drawn = badge_->set_info(in_badge_index);
  util_mgr::instance().set_visible_obj(badge_.get(), drawn);
  return drawn;
}

}  // namespace ns_pic
