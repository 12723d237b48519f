/*
 * Draws a skill picture from one of two sources: a plain skill row, or a hero skill row joined
 * with its skill and the team's record. The overloads taking an index look up the row and pass it
 * to the matching row overload. Before init the row overloads store their arguments, and
 * set_info_reserved, called last in awake, draws one of the stored rows. Drawing and clearing both
 * go through the same part setters, with -1 and NONE standing for a part to leave out.
 */
#include "src/services/app/ui/pic/pic_skill.h"

#include "src/framework/loader/material_mgr.h"
#include "src/services/app/ui/pic/pic_draw.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_pic {

// init comes first because set_info_reserved does nothing until did_init_ is set, and reset comes
// before the replay so that it cannot clear the kept skill once drawn.
void pic_skill::awake() {
  init();
  reset();
  set_info_reserved();
}

bool pic_skill::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, img_equip_.get(), "img_equip");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, property_.get(), "property");
  u.check_null(TAG, img_berserker_.get(), "img_berserker");
  u.check_null(TAG, tween_rotation_.get(), "tween_rotation");
  u.check_null(TAG, property_obj_.get(), "property_obj");
  enable_btn_as_used();
  return true;
}

// A plain skill has no team record, so it is drawn as owned, with level, element, berserker mark
// and equipped mark switched off. The team only has to differ from NONE; scene and set matter to
// the kept call alone.
bool pic_skill::set_info(const skill_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
  if (!in_row || in_team == team_type::NONE) {
    reset();
    return false;
  }
  if (!did_init_) {
    // The row has its own slot, but team, scene and set are shared with the hero skill overload,
    // so those three hold the values of the last call kept.
    skill_data_reserved_ = in_row;
    team_reserved_ = in_team;
    scene_index_reserved_ = in_scene_index;
    set_index_reserved_ = in_set_index;
    return true;
  }
  set_pic(in_row->index());
  set_have(true);
  set_lv(-1);
  set_property(property_index::NONE);
  set_berserker(ns_berserker::berserker_enum::index::NONE);
  set_visible_equip(false);
  set_property_obj(in_row->index());
  return true;
}

bool pic_skill::set_info(const skill_hero_ptr& in_row, team_type in_team, scene_index in_scene_index,
                         int in_set_index) {
  if (!in_row || in_team == team_type::NONE) {
    reset();
    return false;
  }
  if (!did_init_) {
    skill_hero_data_reserved_ = in_row;
    team_reserved_ = in_team;
    scene_index_reserved_ = in_scene_index;
    set_index_reserved_ = in_set_index;
    return true;
  }
  // A hero skill row refers to its skill by index. The skill supplies picture and element, while
  // the hero skill's own index finds the team's record and the equipped state.
  const skill_ptr skill = ns_skill::skill_mgr::instance().get_data(in_row->skill_index);
  if (!skill) return false;
  const auto record = ns_skill_hero::skill_hero_info_mgr::get_item(in_team, in_row->index);
  // Without a record the level is -1, which set_lv hides, and set_have below turns the picture
  // gray.
  const int lv = record ? record->lv() : -1;
  const bool equipped =
      record && ns_skill_equip::skill_equip_info_mgr::is_equipped(in_team, in_scene_index, in_set_index, in_row->index);
  set_pic(skill->index());
  set_have(record != nullptr);
  set_lv(lv);
  set_property(skill->property());
  set_berserker(in_row->berserker_index);
  set_visible_equip(equipped);
  set_property_obj(skill->index());
  return true;
}

// The lookup happens at once even before init, so it is the row that gets kept, not the index. A
// null row ends in reset and false.
bool pic_skill::set_info(skill_index in_index, team_type in_team, scene_index in_scene_index, int in_set_index) {
  return set_info(ns_skill::skill_mgr::instance().get_data(in_index), in_team, in_scene_index, in_set_index);
}

bool pic_skill::set_info(skill_hero_index in_index, team_type in_team, scene_index in_scene_index, int in_set_index) {
  return set_info(ns_skill_hero::skill_hero_mgr::instance().get_data(in_index), in_team, in_scene_index, in_set_index);
}

bool pic_skill::set_info_reserved() {
  if (!did_init_) return false;
  // The kept values are copied out and cleared before drawing; the local shared pointers keep the
  // rows alive meanwhile. If both a plain and a hero skill were kept, the plain one is drawn and
  // the hero one dropped.
  const skill_ptr plain = skill_data_reserved_;
  const skill_hero_ptr hero = skill_hero_data_reserved_;
  const team_type team = team_reserved_;
  const scene_index scene = scene_index_reserved_;
  const int set = set_index_reserved_;
  reset_reserved();
  if (plain) {
    set_info(plain, team, scene, set);
  } else if (hero) {
    set_info(hero, team, scene, set);
  }
  return true;
}

bool pic_skill::reset_reserved() {
  skill_data_reserved_.reset();
  skill_hero_data_reserved_.reset();
  team_reserved_ = team_type::NONE;
  scene_index_reserved_ = scene_index::NONE;
  set_index_reserved_ = -1;
  return true;
}

// Uses the ordinary setters with empty values, so each part follows the same rules as when
// drawing. Kept calls are not touched, which awake relies on.
bool pic_skill::reset() {
  set_pic(skill_index::NONE);
  set_lv(-1);
  set_property(property_index::NONE);
  set_berserker(ns_berserker::berserker_enum::index::NONE);
  set_visible_equip(false);
  set_have(false);
  return true;
}

bool pic_skill::set_pic(skill_index in_index) {
  if (!img_pic_) return false;
  return pic_draw::show_sprite(img_pic_.get(), get_pic(in_index));
}

pic_skill::sprite_ptr pic_skill::get_pic(skill_index in_index) const {
  return ns_skill::skill_mgr::instance().get_pic(in_index);
}

// Material and ring change together. Without a picture image neither is touched, and otherwise the
// result is true even if the material or the tween could not be set.
bool pic_skill::set_have(bool in_is_have) {
  if (!img_pic_) return false;
  if (in_is_have) {
    set_material_default();
    tween_rotation_play();
  } else {
    set_material_gray();
    tween_rotation_stop();
  }
  return true;
}

bool pic_skill::set_lv(int in_lv) {
  if (!txt_lv_) return false;
  const util_mgr& u = util_mgr::instance();
  // Zero and negative levels hide the text, so the -1 used for "no level" needs no case of its
  // own. use_lv_ turned off hides it for every level.
  if (in_lv <= 0 || !use_lv_) return u.set_visible_obj(txt_lv_.get(), false);
  return pic_draw::show_text(txt_lv_.get(), ns_equipment::equipment_mgr::instance().str_reinforcement_lv(in_lv));
}

bool pic_skill::set_property(property_index in_property) {
  if (!property_) return false;
  const util_mgr& u = util_mgr::instance();
  // NONE hides the whole widget; for another element the widget is filled first and shown
  // afterwards.
  if (in_property == property_index::NONE) return u.set_visible_obj(property_.get(), false);
  property_->set_info(in_property);
  return u.set_visible_obj(property_.get(), true);
}

bool pic_skill::set_berserker(ns_berserker::berserker_enum::index in_index) {
  if (!img_berserker_) return false;
  const util_mgr& u = util_mgr::instance();
  auto sprite = ns_berserker::berserker_mgr::instance().get_btn_sprite(in_index);
  // An index without a button sprite hides the mark, so one left from an earlier skill does not
  // remain. The test has to precede the move below.
  if (!sprite) return u.set_visible_obj(img_berserker_.get(), false);
  img_berserker_->set_sprite(std::move(sprite));
  return u.set_visible_obj(img_berserker_.get(), true);
}

bool pic_skill::set_visible_equip(bool in_is_visible) {
  if (!img_equip_) return false;
  return util_mgr::instance().set_visible_obj(img_equip_.get(), in_is_visible && use_equip_);
}

bool pic_skill::set_property_obj(skill_index in_index) {
  if (!property_obj_) return false;
  const util_mgr& u = util_mgr::instance();
  const int skill = static_cast<int>(in_index);
  const int first = static_cast<int>(ELEMENT_SKILL_FIRST);
  // Skills outside the element range hide the symbol. Inside it, the distance from the first one
  // is the element's number: the first skill gives 0, the third gives 2 and the sixth gives 5.
  // This holds only while both enums list the elements in the same order without gaps and the
  // element enum starts them at 0.
  if (skill < first || skill > static_cast<int>(ELEMENT_SKILL_LAST)) {
    return u.set_visible_obj(property_obj_.get(), false);
  }
  u.set_visible_obj(property_obj_.get(), true);
  return property_obj_->set_info(static_cast<property_index>(skill - first));
}

bool pic_skill::set_alpha(float in_value) {
  if (!img_pic_) return false;
  // The value is limited to 0 to 1 first, so 1.4 becomes 1.0 and -0.2 becomes 0.0.
  return util_mgr::instance().set_alpha_ui(&img_pic_->game_obj(), std::clamp(in_value, 0.0f, 1.0f), true);
}

bool pic_skill::set_material_default() {
  lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  // The manager is reached through a pointer that may be null; then, or without an image, the
  // result is false and no material changes.
  return img_pic_ && materials && materials->set_default(img_pic_.get());
}

bool pic_skill::set_material_gray() {
  lib_material::material_mgr* materials = lib_material::material_mgr::instance();
  return img_pic_ && materials && materials->set_gray(img_pic_.get());
}

bool pic_skill::tween_rotation_play() { return tween_rotation_ && tween_rotation_->play(); }
bool pic_skill::tween_rotation_stop() { return tween_rotation_ && tween_rotation_->stop(); }
bool pic_skill::show() { return util_mgr::instance().set_visible_obj(this, true); }
bool pic_skill::hide() { return util_mgr::instance().set_visible_obj(this, false); }

}  // namespace ns_pic
