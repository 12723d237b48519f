/*
 * Builds the two-picture strip and keeps it in step with the equip store. set_info records the
 * team, scene and set, and refresh reads that set afresh on each draw, so the strip holds no item
 * indices itself. Change events reach onRefresh between add_event and remove_event and lead back
 * to refresh, while taps go through open; both return at once for a strip that is not the
 * player's.
 */
#include "src/features/equipment_equip/ui/equipment_equip_list.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/model/player/ui/player_templates.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/sound/sound_helper.h"

namespace ns_equipment_equip {

namespace {

// An equipment picture of the strip, scaled from its 200 x 200 form, its tap bound to the strip.
ns_pic::pic_equipment* make_pic(engine::game_object& in_strip, equipment_equip_list* in_owner, float in_x,
                                float in_size, void (equipment_equip_list::*in_handler)()) {
  ns_pic::pic_equipment* pic = player_templates::make_pic_equipment(&in_strip);
  if (!pic) return nullptr;
  auto& rt = engine::ui::rect_transform::of(pic->game_obj());
  rt.set_anchored_position({in_x, 0.0f});
  // At the default size of 120 the scale is 120 / 200 = 0.6.
  pic->game_obj().transform().set_local_scale({in_size / 200.0f, in_size / 200.0f, 1.0f});
  pic->set_use_btn(true);
  if (auto* btn = pic->game_obj().get_component<engine::ui::button>()) {
    // The handler holds a ref and tests it before the call, so a tap does nothing once the ref is
    // empty.
    engine::ref<equipment_equip_list> target(in_owner);
    btn->on_click().add([target, in_handler] {
      if (target) (target.get()->*in_handler)();
    });
  }
  return pic;
}

}  // namespace

equipment_equip_list* equipment_equip_list::build(engine::game_object* in_parent, float in_pic_size) {
  auto* obj = engine::game_object::create("equipment_equip_list", in_parent);
  engine::ui::rect_transform::of(*obj).set_size_delta({in_pic_size * 2.0f + 10.0f, in_pic_size});
  auto* strip = obj->add_component<equipment_equip_list>();
  // For size 120, x is 65: the two positions are 130 apart, which leaves a gap of 10 between the
  // pictures in a strip 250 wide.
  const float x = (in_pic_size + 10.0f) * 0.5f;
  strip->set_pics(make_pic(*obj, strip, -x, in_pic_size, &equipment_equip_list::onWeaponClick),
                  make_pic(*obj, strip, x, in_pic_size, &equipment_equip_list::onAccClick));
  return strip;
}

bool equipment_equip_list::add_event() {
  // Subscribes only when the base accepts the call; remove_event must undo it with the same object
  // and method.
  if (!ComponentCustomCallback::add_event()) return false;
  equipment_equip_mgr::instance().event_refresh.add(this, &equipment_equip_list::onRefresh);
  return true;
}

bool equipment_equip_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  equipment_equip_mgr::instance().event_refresh.remove(this, &equipment_equip_list::onRefresh);
  return true;
}

bool equipment_equip_list::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  // The binding stays even if nothing can be drawn, so a later refresh can use it.
  return refresh();
}

bool equipment_equip_list::refresh() {
  const equipment_equip_info_mgr* store = equipment_equip_info_mgr::get_info_mgr(team_);
  const equipment_equip_info* set = store ? store->get_equip_info(scene_index_, set_index_) : nullptr;
  // Without a set the pictures keep what they last showed.
  if (!set) return false;
  for (const auto& [pic, slot] : {std::pair{pic_weapon_.get(), type::WEAPON}, std::pair{pic_acc_.get(), type::ACCESSORY}}) {
    if (!pic) continue;
    pic->game_obj().set_active(true);
    pic->set_info(set->get_equipment_index(slot), team_, scene_index_, set_index_);
  }
  return true;
}

void equipment_equip_list::onRefresh(scene_index in_scene_index, int in_set_index, type) {
  if (team_ != team_type::MY_TEAM) return;
  // A strip on set 2 ignores a change of set 1 in its own scene; scene NONE passes whatever the
  // set number.
  if (in_scene_index != scene_index::NONE && (in_scene_index != scene_index_ || in_set_index != set_index_)) return;
  refresh();
}

void equipment_equip_list::open(type in_type) const {
  if (team_ != team_type::MY_TEAM) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_equipment::equipment_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, scene_index_, set_index_,
                                                      in_type);
}

}  // namespace ns_equipment_equip
