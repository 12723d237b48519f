/*
 * Holds the table of presentation rows, keyed by skill index, that tells a skill object when to
 * land its effect, when to complete, what to show and how hard to shake the camera. init creates
 * the table and fills it in four groups, one for each way of showing a skill. Each row passes
 * through an init_item overload, which builds an immutable info, and then through add, the single
 * place that writes to the table. After that, get_item only reads.
 */
#include "src/model/battle/objects/skill_obj/util_skill_obj_info.h"

namespace ns_skill_obj {

namespace {

// Rows store the sub type as a plain integer; skill_obj_normal::play_effect casts it back to this
// enum for the RIG kind.
int effect_of(ns_effect::effect_enum::type in_type) { return static_cast<int>(in_type); }

}  // namespace

// The table must exist before the groups run, because init_item refuses rows without one. Calling
// init again starts from an empty table.
void util_skill_obj_info::init() {
  items_ = std::make_unique<table>();
  init_item_normal_all_type();
  init_item_normal_each_type();
  init_item_rig_all_type();
  init_item_rig_each_type();
}

// After the effect come effect time, completion time, delay step, visual count, shake amount and
// shake time. The first row lands at 0.3 s and completes at 5 s; its 20 visuals, 0.05 s apart,
// have the last one starting at 0.95 s.
void util_skill_obj_info::init_item_normal_all_type() {
  using fx = ns_effect::effect_enum::type;
  const obj_type rig = obj_type::RIG;
  init_item(index::FIREBALL_TYPE1, rig, effect_of(fx::BOMB1), 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  init_item(index::THUNDER, rig, effect_of(fx::THUNDER), 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  init_item(index::THUNDER_BLACK, rig, effect_of(fx::THUNDER_BLACK), 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  init_item(index::THUNDER_RED, rig, effect_of(fx::THUNDER_RED), 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  init_item(index::UNIQUE_HERO_KENJI, rig, effect_of(fx::ATTACK_SWORD), 0.3f, 2.0f, 0.05f, 1, 0.5f, 0.5f);
  init_item(index::DRAGON_FIRE, rig, effect_of(fx::BOMB1), 0.75f, 5.0f, 0.1f, -1, 0.5f, 1.5f);
  init_item(index::FIREBALL_TYPE2, rig, effect_of(fx::BOMB2), 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  init_item(index::FIRE_LINE, rig, effect_of(fx::BOMB1), 0.3f, 5.0f, 0.1f, -1, 0.5f, 1.5f);
  init_item(index::FIREBALL_TYPE3, rig, effect_of(fx::BOMB1), 0.75f, 5.0f, 0.1f, -1, 0.5f, 1.5f);
}

// These rows give a parent flag where the group above gives delay and count, and the different
// argument list selects the other overload.
void util_skill_obj_info::init_item_normal_each_type() {
  using fx = ns_effect::effect_enum::type;
  const obj_type rig = obj_type::RIG;
  init_item(index::FIREBALL_EACH, rig, effect_of(fx::BOMB1), 0.1f, 1.0f, false, 0.3f, 0.3f);
  init_item(index::PINK_FLARE, rig, effect_of(fx::PINK_FLARE), 0.5f, 1.0f, false, 0.3f, 0.3f);
  // Completion is per round here: skill_obj_pink_flare_three plays the row three times, so it
  // lands about 0.5 s into each round and finishes after about 2.1 s.
  init_item(index::PINK_FLARE_THREE, rig, effect_of(fx::PINK_FLARE), 0.5f, 0.7f, false, 0.3f, 0.3f);
  // With the flag true, play_effect passes the target's object on as the parent. The shake values
  // of 0 still go to the camera manager as a request.
  init_item(index::HEAL_PRING, rig, effect_of(fx::HEAL_PRING), 0.1f, 1.0f, true, 0.0f, 0.0f);
  init_item(index::HEAL_RONI, rig, effect_of(fx::HEAL_PRING), 0.1f, 1.0f, true, 0.0f, 0.0f);
  init_item(index::HEAL_MIU, rig, effect_of(fx::HEAL_MIU), 0.5f, 2.0f, true, 0.0f, 0.0f);
  init_item(index::THUNDER_EACH, rig, effect_of(fx::THUNDER), 0.1f, 1.0f, false, 0.3f, 0.3f);
  init_item(index::THUNDER_BLACK_EACH, rig, effect_of(fx::THUNDER_BLACK), 0.1f, 1.0f, false, 0.3f, 0.3f);
  init_item(index::THUNDER_RED_EACH, rig, effect_of(fx::THUNDER_RED), 0.1f, 1.0f, false, 0.3f, 0.3f);
}

// After the two times come the x offset, the enemy's x offset, the y ratio and the flip flag, then
// anchor, show position and shake. The offsets are adjacent floats, so swapping them compiles
// without complaint.
void util_skill_obj_info::init_item_rig_all_type() {
  init_item(index::BLIZZARD, 3.0f, 3.0f, 7.5f, -1.0f, 0.2f, true, ANCHOR_PRESET::CENTER_BOTTOM,
            ANCHOR_PRESET::CENTER_MIDDLE, 0.5f, 0.5f);
  init_item(index::SONATA, 3.0f, 3.0f, 0.5f, 0.5f, 1.0f, false, ANCHOR_PRESET::CENTER_MIDDLE,
            ANCHOR_PRESET::CENTER_MIDDLE, 0.0f, 0.0f);
}

// No offsets here, only two presets: the anchor, then the show position. They share one type, so
// their order matters. IRONBALL is the row where they differ, with a bottom anchor shown at the
// top.
void util_skill_obj_info::init_item_rig_each_type() {
  init_item(index::SWORD_JUDGE, 2.0f, 2.0f, ANCHOR_PRESET::CENTER_BOTTOM, ANCHOR_PRESET::CENTER_BOTTOM, 0.3f, 0.3f);
  init_item(index::DRAGONS_CLAW, 5.0f, 5.0f, ANCHOR_PRESET::CENTER_MIDDLE, ANCHOR_PRESET::CENTER_MIDDLE, 0.3f, 0.3f);
  init_item(index::IRONBALL, 2.0f, 2.0f, ANCHOR_PRESET::CENTER_BOTTOM, ANCHOR_PRESET::CENTER_TOP, 0.3f, 0.3f);
}

// The key is read from the info itself, so a row cannot be filed under another skill's index.
bool util_skill_obj_info::add(const info_ptr& in_info) {
  if (!items_ || !in_info || in_info->skill_index() == index::NONE) return false;
  return items_->add(in_info->skill_index(), in_info);
}

bool util_skill_obj_info::init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                                    float in_complete_time, float in_delay_sec, int in_max_count,
                                    float in_shake_amount, float in_shake_time) {
  // Repeats add's test up front, so no info is built for a row that would be refused. The other
  // overloads do the same.
  if (in_skill_index == index::NONE || !items_) return false;
  return add(std::make_shared<const skill_obj_info>(in_skill_index, in_obj_type, in_sub_type, in_effect_time,
                                                    in_complete_time, in_delay_sec, in_max_count, in_shake_amount,
                                                    in_shake_time));
}

// Fills in the shared EACH_DELAY_SEC and a count of -1. skill_obj_normal_each never reads the
// count, as its target list sets the number of visuals.
bool util_skill_obj_info::init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                                    float in_complete_time, bool in_is_effect_need_parent, float in_shake_amount,
                                    float in_shake_time) {
  if (in_skill_index == index::NONE || !items_) return false;
  return add(std::make_shared<const skill_obj_info>(in_skill_index, in_obj_type, in_sub_type, in_effect_time,
                                                    in_complete_time, EACH_DELAY_SEC, -1, in_is_effect_need_parent,
                                                    in_shake_amount, in_shake_time));
}

bool util_skill_obj_info::init_item(index in_skill_index, float in_effect_time, float in_complete_time,
                                    float in_pos_x_offset, float in_pos_x_enemy_offset, float in_pos_y_ratio,
                                    bool in_is_flip_enemy_team, ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos,
                                    float in_shake_amount, float in_shake_time) {
  if (in_skill_index == index::NONE || !items_) return false;
  return add(std::make_shared<const skill_obj_info>(in_skill_index, in_effect_time, in_complete_time, in_pos_x_offset,
                                                    in_pos_x_enemy_offset, in_pos_y_ratio, in_is_flip_enemy_team,
                                                    in_anchor, in_show_pos, in_shake_amount, in_shake_time));
}

// Leaves offsets, y ratio and flip to the info's shorter constructor. The argument types tell this
// overload from the other one that takes seven.
bool util_skill_obj_info::init_item(index in_skill_index, float in_effect_time, float in_complete_time,
                                    ANCHOR_PRESET in_anchor, ANCHOR_PRESET in_show_pos, float in_shake_amount,
                                    float in_shake_time) {
  if (in_skill_index == index::NONE || !items_) return false;
  return add(std::make_shared<const skill_obj_info>(in_skill_index, in_effect_time, in_complete_time, in_anchor,
                                                    in_show_pos, in_shake_amount, in_shake_time));
}

// For rows without parent or shake: it fills in false and two zeros.
bool util_skill_obj_info::init_item(index in_skill_index, obj_type in_obj_type, int in_sub_type, float in_effect_time,
                                    float in_complete_time, float in_delay_sec, int in_max_count) {
  if (in_skill_index == index::NONE || !items_) return false;
  return add(std::make_shared<const skill_obj_info>(in_skill_index, in_obj_type, in_sub_type, in_effect_time,
                                                    in_complete_time, in_delay_sec, in_max_count, false, 0.0f, 0.0f));
}

// Null for NONE and before init has run, so callers must check the result. The info is const and
// shared by everyone who asks for the same skill, so per-play state does not belong in it.
util_skill_obj_info::info_ptr util_skill_obj_info::get_item(index in_skill_index) const {
  if (in_skill_index == index::NONE || !items_) return nullptr;
  return items_->get_item(in_skill_index);
}

}  // namespace ns_skill_obj
