/*
 * Builds the strip, binds it to one set and keeps its picture in step with the store. The strip
 * keeps no copy of the form: it stores team, scene and set number, and each refresh looks the set
 * up again. Taps and refresh events are acted on for the player's team only.
 */
#include "src/features/berserker_equip/ui/berserker_equip_list.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/features/berserker_equip/berserker_equip_info.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "src/features/hero/ui/hero_template_kit.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_berserker_equip {

berserker_equip_list* berserker_equip_list::build(engine::game_object* in_parent, engine::vec2 in_size) {
  using kit = popup_template_kit;
  auto* obj = kit::make_box(in_parent, "berserker_equip_list", {0.0f, 0.0f}, in_size);
  auto* strip = obj->add_component<berserker_equip_list>();
  auto* btn = obj->add_component<engine::ui::button>();
  obj->add_component<engine::ui::image>()->set_color(engine::color(1.0f, 1.0f, 1.0f, 0.1f));
  ns_pic::pic_berserker* pic = hero_template_kit::make_pic_berserker(obj, {0.0f, 0.0f}, in_size, btn);
  // The picture has to be in place before set_info, because refresh returns false without one.
  strip->set_pic(pic);
  // The handler captures a ref and tests it at each tap instead of relying on the raw strip
  // pointer.
  engine::ref<berserker_equip_list> target(strip);
  btn->on_click().add([target] {
    if (target) target->onClick();
  });
  return strip;
}

bool berserker_equip_list::add_event() {
  // The base class decides first: when it refuses, no handler is added, and remove_event mirrors
  // this.
  if (!ComponentCustomCallback::add_event()) return false;
  berserker_equip_mgr::instance().event_refresh.add(this, &berserker_equip_list::onRefresh);
  return true;
}

bool berserker_equip_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  berserker_equip_mgr::instance().event_refresh.remove(this, &berserker_equip_list::onRefresh);
  return true;
}

bool berserker_equip_list::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  // The binding is stored before drawing, so it stays even when this returns false, and a later
  // refresh can still find the set.
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  return refresh();
}

bool berserker_equip_list::refresh() {
  return refresh(berserker_equip_info_mgr::get_info_mgr(team_).get_equip_info(scene_index_, set_index_));
}

bool berserker_equip_list::refresh(const berserker_equip_info* in_set) {
  ns_pic::pic_berserker* pic = pic_.get();
  if (!in_set || !pic) return false;
  pic->set_info(in_set->berserker_index(), team_, scene_index_, set_index_);
  return true;
}

void berserker_equip_list::onClick() {
  // A tap that arrives while a list is scrolling is dropped, before the sound is played.
  if (team_ != team_type::MY_TEAM || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, scene_index_, set_index_,
                                                  HERO_MANAGE_BERSERKER_TAB);
}

void berserker_equip_list::onRefresh(scene_index in_scene_index, int in_set_index) {
  if (team_ != team_type::MY_TEAM) return;
  // Scene NONE stands for every scene and passes whatever the set number. Otherwise both must
  // match: a strip bound to set 2 ignores an event for set 1 of the same scene.
  if (in_scene_index != scene_index::NONE && (in_scene_index != scene_index_ || in_set_index != set_index_)) return;
  refresh();
}

}  // namespace ns_berserker_equip
