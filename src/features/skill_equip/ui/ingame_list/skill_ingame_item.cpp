/*
 * Fills, empties and times one battle skill button and turns its taps into an event or a popup.
 * set_info either shows a complete skill or falls back to reset, so picture, cool time, quest step
 * and rotation change together. skill_hero_index_ is the state both paths leave behind, and
 * onClick reads it to tell a filled button from an empty one. set_base_info has to supply a slot
 * first, because a negative slot_ always ends in reset.
 */
#include "src/features/skill_equip/ui/ingame_list/skill_ingame_item.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_equip/ui/skill_equip_list.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/features/quest/ui/quest_obj.h"

namespace ns_skill_equip::ingame_list {

void skill_ingame_item::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, cooltime_.get(), "cooltime");
  u.check_null(TAG, tween_rotation_.get(), "tween_rotation");
}

bool skill_ingame_item::set_info(index in_index, const ns_unit::unit* in_unit) {
  const auto row = ns_skill_hero::skill_hero_mgr::instance().get_data(in_index);
  const auto& skills = ns_skill::skill_mgr::instance();
  if (!in_unit || slot_ < 0 || !row || !skills.get_data(row->skill_index)) return reset();
  skill_hero_index_ = in_index;
  if (img_pic_) {
    const auto sprite = skills.get_pic(row->skill_index);
    // A skill without a sprite hides the picture, so the previous skill's image cannot stay on
    // show; the button still counts as filled for taps.
    if (sprite) img_pic_->set_sprite(sprite);
    img_pic_->game_obj().set_active(sprite != nullptr);
  }
  refresh_cooltime(in_unit);
  // The skill-use guide points at a slot holding an active skill.
  const auto skill = skills.get_data(row->skill_index);
  const bool is_active = skill && skill->use_type() == ns_skill::skill_enum::use_type::ACTIVE;
  set_quest_step(is_active ? ns_quest::quest_enum::step::SKILL_USE_SLOT : ns_quest::quest_enum::step::NONE);
  if (tween_rotation_) tween_rotation_->play();
  return true;
}

bool skill_ingame_item::reset() {
  skill_hero_index_ = index::NONE;
  set_quest_step(ns_quest::quest_enum::step::NONE);
  if (img_pic_) img_pic_->game_obj().set_active(false);
  if (cooltime_) cooltime_->hide();
  if (tween_rotation_) tween_rotation_->stop();
  return true;
}

void skill_ingame_item::set_quest_step(ns_quest::quest_enum::step in_step) {
  using quest = ns_quest::quest_enum::index;
  // Runs for NONE as well, which replaces the step a previous active skill left on this button.
  ns_quest::quest_obj::ensure(game_obj(), quest::SKILL_USE)->set_step(quest::SKILL_USE, in_step);
}

bool skill_ingame_item::refresh_cooltime(const ns_unit::unit* in_unit) {
  if (!cooltime_ || !in_unit) return false;
  // Both times are read from the same slot of the unit, the full time being handed over before the
  // remaining one.
  cooltime_->set_max_time(in_unit->get_skill_cooltime(slot_));
  return cooltime_->set_info(in_unit->get_skill_remain_cooltime(slot_));
}

bool skill_ingame_item::set_cooltime(float in_seconds) { return cooltime_ ? cooltime_->set_info(in_seconds) : false; }

void skill_ingame_item::onClick() {
  // With no listener the button is inert: no sound, and no popup from an empty button either.
  if (event_click.empty()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (skill_hero_index_ != index::NONE) {
    event_click.raise(this);
    return;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // In any other scene a tap on an empty button ends after the click sound.
  if (scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME) {
    ns_unit::hero::hero_mgr::instance().show_manage(ns_popup::popup_enum::layer::NONE, ns_scene::scene_enum::index::GAME,
                                                    -1, skill_equip_list::HERO_MANAGE_SKILL_TAB);
  }
}

}  // namespace ns_skill_equip::ingame_list
