/*
 * Implements a battle unit as a front for its parts: the brain holds the record, stats, states and
 * cooldowns, the model plays animations, and the UI shows the health bar and buffs. Control comes
 * back through events: animation frames and ended cooldowns reach the on... methods, which fire
 * attacks and skills, end buffs and ask the brain for another state. init has to come before
 * reset, which refuses a unit without a brain or record. A missing part is answered with false,
 * null or a neutral value rather than treated as an error.
 */
#include "src/model/battle/unit/unit.h"

#include <algorithm>

#include "engine/core/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/tween/tweener.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/buff/buff_abstract.h"
#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/objects/converter_ability_equipment_sub_mgr.h"
#include "src/model/battle/objects/converter_cooltime_buff_mgr.h"
#include "src/model/battle/objects/converter_cooltime_skill_slot_mgr.h"
#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_list.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/util_ability_before_dead.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/rules/attack/unit_attack_abstract.h"
#include "src/model/battle/rules/attack/unit_attack_make.h"
#include "src/model/battle/rules/buff/util_buff_restore.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/model/battle/rules/skill/unit_skill_abstract.h"
#include "src/model/battle/rules/skill/util_skill.h"
#include "src/model/battle/rules/stat/unit_play_stat.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hp_gauge.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/model/battle/unit/ui_scene.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/model/battle/unit/util_cooltime.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/log_mgr.h"

namespace ns_unit {

namespace {

using cooltime_enum = ns_cooltime::cooltime_enum;
using state = unit_enum::state_type;

// WHITE is the neutral tint that reset puts back, and also the answer of color() when there is no
// material; RED is the tint of the brief twinkle.
const engine::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const engine::color RED{1.0f, 0.0f, 0.0f, 1.0f};

using team_type = ns_team::team_enum::team_type;

// Without a scene manager the scene counts as not PvP, which lets an enemy boss use the boss
// gauge.
bool is_pvp_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_pvp();
}

}  // namespace

unit::unit() = default;
unit::~unit() = default;

void unit::set_model_obj(unit_model_obj* in_model_obj) { model_obj_ = in_model_obj; }
void unit::set_hp_gauge(hp_gauge* in_hp_gauge) { hp_gauge_ = in_hp_gauge; }

// --- Life cycle ---

bool unit::init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) {
  // There are two paths: a first initialisation builds the parts and then fills the record, while
  // a reuse keeps the parts and fills the record again. A reuse of a unit that never got a brain
  // fails at the brain check below.
  if (!in_make_data) return false;
  if (!in_is_reuse) {
    // A second first-time initialisation is refused: it would replace the UI, the sub-equipment
    // list and the cooldown helper, and would read the marker positions as zeros, since
    // get_pos_info destroys each marker it has read.
    if (brain_ && brain_->data() && brain_->data()->did_init()) return false;
    // A monster without a bar is logged but still initialised; init_hp_gauge later returns false
    // for it. Bosses are left out of the check, as they can do without a bar of their own.
    if (in_make_data->unit_type() == unit_enum::unit_type::MONSTER && !hp_gauge_ &&
        !monster::monster_mgr::instance().is_boss(static_cast<monster::monster_enum::index>(in_make_data->index()))) {
      log_mgr::instance().log_error(
          TAG, "hp_gauge null. unit : " +
                   monster::monster_enum::index_name(static_cast<monster::monster_enum::index>(in_make_data->index())));
    }
    init_brain();
    init_model();
    init_model_obj();
    init_equipment_sub_list();
    init_ui();
    set_pos_info();
    util_cooltime_ = std::make_unique<util_cooltime>();
  }
  if (!brain_) return false;
  // The record is filled before the brain is given the unit, and did_init is set last, so a unit
  // whose data was refused still counts as not initialised.
  if (!set_base_info(in_make_data.get())) return false;
  brain_->set_unit_info(this);
  set_did_init(true);
  return true;
}

bool unit::init_brain() {
  // A brain that was made earlier, for example one of a derived type, is kept; the base brain is
  // the fallback.
  if (!brain_) make_brain<brain_abstract>();
  return true;
}

bool unit::init_model() {
  if (model_) return false;
  model_ = unit_model_abstract::make<unit_model_rig>(this);
  return true;
}

bool unit::init_model_obj() {
  unit_model_obj* obj = model_obj_.get();
  if (!obj) return false;
  return obj->set_default_pos_x(model_pos_x_, model_pos_x_flip_);
}

bool unit::init_equipment_sub_list() {
  equipment_sub_list_ = std::make_unique<ns_equipment_sub::equipment_sub_list>();
  return true;
}

bool unit::init_ui() {
  // The old UI is disposed of explicitly, because its destructor alone would leave the health
  // bar's object in the scene.
  if (ui_) ui_->dispose();
  ui_ = std::make_unique<ui_scene>();
  return true;
}

bool unit::set_pos_info() {
  damage_pos_ = get_pos_info("damage_pos");
  damage_pos_flip_ = get_pos_info("damage_pos_flip");
  damage_string_pos_ = get_pos_info("damage_string_pos");
  damage_string_pos_flip_ = get_pos_info("damage_string_pos_flip");
  hp_gauge_pos_ = get_pos_info("hp_gauge_pos");
  hp_gauge_pos_flip_ = get_pos_info("hp_gauge_pos_flip");
  return true;
}

// Reads a position marker, a child object of that name, and destroys it, so each name can be read
// once. A name that is not found gives (0, 0), which cannot be told from a marker placed at the
// origin.
engine::vec2 unit::get_pos_info(std::string_view in_name) {
  for (engine::transform* child : transform().children()) {
    engine::game_object& obj = child->game_obj();
    // Objects already destroyed may still be listed as children, so they are passed over;
    // otherwise a spent marker could be read again.
    if (!obj.alive() || obj.name() != in_name) continue;
    const engine::vec3 p = child->local_position();
    obj.destroy();
    // Returning straight after the destroy also ends the walk, so the child list is not followed
    // further once it may have changed.
    return {p.x, p.y};
  }
  return {};
}

bool unit::set_base_info(const unit_make_data* in_make_data) {
  unit_data* record = data();
  return record && record->set_base_info(in_make_data);
}

bool unit::set_base_info_after_revival(const unit_revival_data* in_revival_data) {
  unit_data* record = data();
  return record && in_revival_data && record->set_base_info_after_reival(in_revival_data);
}

void unit::set_did_init(bool in_value) {
  if (unit_data* record = data()) record->set_did_init(in_value);
}

void unit::set_did_reset(bool in_value) {
  if (unit_data* record = data()) record->set_did_reset(in_value);
}

bool unit::init_after() {
  if (!brain_) return false;
  // The local copy keeps the brain alive through the call, even if something the call sets off
  // disposes of the unit and empties brain_. The same guard stands wherever a brain call can lead
  // to a state change.
  const std::shared_ptr<brain_abstract> keep = brain_;
  return keep->init_after(this);
}

// Prepares the unit for play. A TRANSFORM keeps the running cooldowns and buffs and carries the
// earlier hit points over; other make types clear them and start the skill, ability and lifetime
// cooldowns afresh. Without in_need_reset_detail the method stops after the record's own reset,
// before hit points, attack, skills and did_reset.
bool unit::reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) {
  if (!brain_ || !data()) return false;
  const bool is_transform = in_make_type == unit_enum::make_type::TRANSFORM;
  data()->set_is_tuto_ing(false);
  // Tweens are stopped first, as one still running could go on changing what the following steps
  // put back.
  kill_tween();
  // The two teams named here face right, all others left. Passing true applies the flip at once
  // even to a unit whose move_vel is 0; set_dir would otherwise just note the new direction.
  set_dir(team() == team_type::MY_TEAM || team() == team_type::OTHER_TEAM ? unit_enum::dir::RIGHT : unit_enum::dir::LEFT,
          true);
  if (model_) {
    model_->set_speed(1.0f);
    model_->set_color(WHITE);
  }
  reset_model_obj();
  if (model_) {
    model_->set_alpha(1.0f);
    model_->ani_idle(true);
  }
  set_hp_gauge_visible(false);
  if (is_transform) {
    refresh_buff_show();
  } else {
    // Both calls are needed: the first drops the timers, the second the stat changes and the
    // icons. A timer left running would later call buff_end for a buff that has already been
    // cleared.
    reset_cooltime();
    reset_buff();
    if (unit_type() != unit_enum::unit_type::HERO) brain_->reset_play_stat();
  }
  if (!data()) return false;
  data()->reset();
  if (!in_need_reset_detail) return true;
  if (is_transform) {
    if (const number* prev = brain_->prev_hp()) {
      // The pointer may lead into the brain's own numbers, so the value is copied before set_hp
      // writes to them.
      const number copy(*prev);
      brain_->set_hp(&copy);
    }
    refresh_hp_gauge();
  } else if (!reset_stat()) {
    return false;
  }
  brain_->reset_max_use_skill_count();
  reset_unit_attack();
  reset_unit_skill_all();
  add_attack_cooltime();
  refresh_skin();
  if (!is_transform) {
    check_add_live_cooltime();
    add_skill_cooltime_all();
    add_ability_cooltime(true);
  }
  if (!refresh_berserker()) refresh_model_speed();
  // set_attack_target accepts a unit only with this flag set, through is_hurt_enable, so it comes
  // after the stats, attack, skills and cooldowns are in place.
  set_did_reset(true);
  if (is_transform) print_stat();
  return true;
}

bool unit::update_brain(float in_elapsed, bool in_need_update_cooltime) {
  if (!brain_) return false;
  const std::shared_ptr<brain_abstract> keep = brain_;
  return keep->update(in_elapsed, in_need_update_cooltime);
}

brain_abstract::state_ptr unit::get_state(state_type in_state_type) const {
  return brain_ ? brain_->get_state(in_state_type) : nullptr;
}

// The plain unit cannot be revived: the arguments are ignored and the answer is false.
bool unit::revival(const unit_revival_data* in_revival_data, bool in_is_dispatch) {
  (void)in_revival_data, (void)in_is_dispatch;
  return false;
}

bool unit::add_event() {
  // The base call decides whether the events are to be joined now. On false nothing is added here,
  // just as remove_event takes nothing away when its base call returns false.
  if (!ComponentCustomCallback::add_event()) return false;
  if (unit_model_abstract* m = model_.get()) {
    m->event_attack.add(this, &unit::onAttack);
    m->event_attack_ani_end.add(this, &unit::onAttackAniEnd);
    m->event_skill.add(this, &unit::onSkill);
    m->event_skill_ani_end.add(this, &unit::onSkillAniEnd);
    m->event_dead_ani_end.add(this, &unit::onDeadAniEnd);
    m->event_hurt_ani_end.add(this, &unit::onHurtAniEnd);
    m->event_appear_ani_end.add(this, &unit::onAppearAniEnd);
    m->event_ani_end.add(this, &unit::onAniEnd);
  }
  if (const std::shared_ptr<ns_cooltime::cooltime> set = brain_ ? brain_->cooltime() : nullptr) {
    set->event_cooltime_end.add(this, &unit::onCooltimeEnd);
    set->event_cooltime_1sec_passed.add(this, &unit::onCooltime1SecPassed);
    set->event_cooltime_passed.add(this, &unit::onCooltimePassed);
    // Held weakly, so the subscription does not keep the cooldown set alive after its owner has
    // let it go.
    subscribed_cooltime_ = set;
  }
  if (unit_model_obj* obj = model_obj_.get()) {
    obj->event_pos_reset.add(this, &unit::onModelObjPosReset);
    subscribed_model_obj_ = obj;
  }
  return true;
}

bool unit::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (unit_model_abstract* m = model_.get()) {
    m->event_attack.remove(this, &unit::onAttack);
    m->event_attack_ani_end.remove(this, &unit::onAttackAniEnd);
    m->event_skill.remove(this, &unit::onSkill);
    m->event_skill_ani_end.remove(this, &unit::onSkillAniEnd);
    m->event_dead_ani_end.remove(this, &unit::onDeadAniEnd);
    m->event_hurt_ani_end.remove(this, &unit::onHurtAniEnd);
    m->event_appear_ani_end.remove(this, &unit::onAppearAniEnd);
    m->event_ani_end.remove(this, &unit::onAniEnd);
  }
  // The set subscribed to, which a hero's brain may no longer serve (its play data let go).
  if (const std::shared_ptr<ns_cooltime::cooltime> set = subscribed_cooltime_.lock()) {
    set->event_cooltime_end.remove(this, &unit::onCooltimeEnd);
    set->event_cooltime_1sec_passed.remove(this, &unit::onCooltime1SecPassed);
    set->event_cooltime_passed.remove(this, &unit::onCooltimePassed);
  }
  subscribed_cooltime_.reset();
  if (unit_model_obj* obj = subscribed_model_obj_.get()) obj->event_pos_reset.remove(this, &unit::onModelObjPosReset);
  subscribed_model_obj_.reset();
  return true;
}

void unit::dispose() {
  ComponentCustomCallback::dispose();
  kill_tween();
  dispose_model_obj();
  if (ui_) {
    ui_->dispose();
    ui_.reset();
  }
  if (equipment_sub_list_) {
    equipment_sub_list_->dispose();
    equipment_sub_list_.reset();
  }
  if (model_) {
    model_->dispose();
    model_.reset();
  }
  if (brain_) {
    // The brain goes last, since the record, stats and cooldowns are reached through it. It is
    // moved out of the member before its own dispose, so whatever calls back into the unit
    // meanwhile finds no brain and gets neutral answers, with is_dead() giving true.
    const std::shared_ptr<brain_abstract> keep = std::move(brain_);
    keep->dispose();
  }
  rect_.reset();
}

bool unit::dispose_model_obj() {
  unit_model_obj* obj = model_obj_.get();
  // The handle is cleared before the object is destroyed, so the unit no longer reaches the model
  // object from that point, and a second call returns false.
  model_obj_.reset();
  if (!obj) return false;
  obj->game_obj().destroy();
  return true;
}

bool unit::kill_tween() {
  engine::tweener::instance().stop(game_obj());
  return true;
}

// --- Record ---

unit_data* unit::data() const { return brain_ ? brain_->data() : nullptr; }
// Without a record these getters give neutral answers: -1 for ids, levels and slots, NONE for
// kinds that have it, 0 for the range. make_type, range_type and pos_type fall back to NORMAL,
// SHORT and GROUND, which are ordinary values too, so they do not tell whether a record exists.
bool unit::did_init() const { return data() && data()->did_init(); }
bool unit::did_reset() const { return data() && data()->did_reset(); }
int unit::id() const { return data() ? data()->id() : -1; }
unit_enum::unit_type unit::unit_type() const { return data() ? data()->unit_type() : unit_enum::unit_type::NONE; }
int unit::index() const { return data() ? data()->index() : -1; }
unit::team_type unit::team() const { return data() ? data()->team() : team_type::NONE; }

void unit::set_team(team_type in_value) {
  if (unit_data* record = data()) record->set_team(in_value);
}

unit_enum::make_type unit::make_type() const { return data() ? data()->make_type() : unit_enum::make_type::NORMAL; }
int unit::maker_id() const { return data() ? data()->maker_id() : -1; }
int unit::unit_sub_type() const { return data() ? data()->unit_sub_type() : -1; }
std::int64_t unit::lv() const { return data() ? data()->lv() : -1; }
std::int64_t unit::awakening_lv() const { return data() ? data()->awakening_lv() : -1; }
int unit::name_sub_type() const { return data() ? data()->name_sub_type() : -1; }
float unit::range() const { return data() ? data()->range() : 0.0f; }
unit_enum::range_type unit::range_type() const { return data() ? data()->range_type() : unit_enum::range_type::SHORT; }
unit_enum::pos_type unit::pos_type() const { return data() ? data()->pos_type() : unit_enum::pos_type::GROUND; }
int unit::target_id() const { return data() ? data()->target_id() : -1; }
unit_enum::dir unit::target_dir() const { return data() ? data()->target_dir() : unit_enum::dir::NONE; }
unit::state_type unit::basic_state() const { return data() ? data()->basic_state() : state::NONE; }
int unit::select_skill_slot() const { return data() ? data()->select_skill_slot() : -1; }

void unit::set_select_skill_slot(int in_value) {
  if (unit_data* record = data()) record->set_select_skill_slot(in_value);
}

int unit::reserved_select_skill_slot() const { return data() ? data()->reserved_select_skill_slot() : -1; }

void unit::set_reserved_select_skill_slot(int in_value) {
  if (unit_data* record = data()) record->set_reserved_select_skill_slot(in_value);
}

std::shared_ptr<unit_skill_data> unit::select_skill_data() const {
  return data() ? data()->select_skill_data() : nullptr;
}

ns_property::property_enum::index unit::property_attack() const {
  return data() ? data()->property_attack() : ns_property::property_enum::index::NONE;
}

ns_property::property_enum::index unit::property_defense() const {
  return data() ? data()->property_defense() : ns_property::property_enum::index::NONE;
}

bool unit::did_use_skill() const { return data() && data()->did_use_skill(); }

void unit::set_did_use_skill(bool in_value) {
  if (unit_data* record = data()) record->set_did_use_skill(in_value);
}

bool unit::did_move_real() const { return data() && data()->did_move_real(); }

void unit::set_did_move_real(bool in_value) {
  if (unit_data* record = data()) record->set_did_move_real(in_value);
}

bool unit::is_tuto_ing() const { return data() && data()->is_tuto_ing(); }

void unit::set_is_tuto_ing(bool in_value) {
  if (unit_data* record = data()) record->set_is_tuto_ing(in_value);
}

// --- From the brain ---

unit_stat* unit::stat() const { return brain_ ? brain_->stat() : nullptr; }
ns_ability::ability_container* unit::ability_data() const { return brain_ ? brain_->ability_data() : nullptr; }
unit_attack_abstract* unit::unit_attack() const { return brain_ ? brain_->unit_attack() : nullptr; }

const std::string& unit::unit_name() const {
  // The method returns a reference, so the name given for a unit without a brain has to outlive
  // the call; a static string does.
  static const std::string empty;
  return brain_ ? brain_->name() : empty;
}

unit::state_type unit::current_state_type() const { return brain_ ? brain_->current_state_type() : state::NONE; }
float unit::move_vel() const { return brain_ ? brain_->move_vel() : 0.0f; }
bool unit::is_critical() const { return brain_ && brain_->is_critical(); }
int unit::berserker_buff_id() const { return brain_ ? brain_->berserker_buff_id() : -1; }

void unit::set_berserker_buff_id(int in_value) {
  if (brain_) brain_->set_berserker_buff_id(in_value);
}

engine::transform* unit::model_obj_transform() const {
  unit_model_obj* obj = model_obj_.get();
  return obj ? &obj->transform() : nullptr;
}

// --- Kind hooks ---

bool unit::do_after_attack() {
  unit_mgr::instance().check_tuto_after_attack(this);
  return true;
}

// The answer is whether the unit has outlived the hurt; who caused it plays no part here.
bool unit::do_after_hurt(unit* in_from) {
  (void)in_from;
  return !is_dead();
}

bool unit::reset_range() {
  if (unit_data* record = data()) record->set_range(0.0f);
  return true;
}

// check_use_skill compares its caller's in_is_auto with this value. For OTHER_TEAM it is false, so
// ended cooldowns and check_use_skill_auto, which both pass true, start no skill for that team. A
// unit without a record counts as automatic.
bool unit::is_skill_auto() const { return !data() || team() != team_type::OTHER_TEAM; }

// --- Placement and facing ---

void unit::set_x(float in_value) {
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

void unit::set_y(float in_value) {
  engine::vec3 p = transform().local_position();
  p.y = in_value;
  // Depth follows the row: z is kept equal to y, so units on different rows are also apart in
  // depth. A value given through set_z lasts until the next set_y.
  p.z = in_value;
  transform().set_local_position(p);
  // In a raid the size depends on y, so each change of row has to be followed by a new scale.
  refresh_scale();
}

void unit::set_z(float in_value) {
  engine::vec3 p = transform().local_position();
  p.z = in_value;
  transform().set_local_position(p);
}

void unit::set_scale(float in_value) {
  // The comparison is false for a NaN as well, so that too becomes 0 and does not reach the
  // transform.
  const float v = in_value >= 0.0f ? in_value : 0.0f;  // negative (or not a number): 0
  transform().set_local_scale({v, v, v});
}

bool unit::refresh_scale() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Outside a raid the scale is left untouched, so a value given through set_scale survives a
  // change of row there; in a raid it is overwritten.
  if (!scenes || !scenes->is_current_scene_raid()) return false;
  const float s = calc_scale(y());
  transform().set_local_scale({s, s, 0.0f});
  return true;
}

// Units in a raid shrink with height: 0.8 on the bottom row, 0.4 on the top row, linear in
// between. A quarter of the way up t is 0.25 and the scale 0.8 * 0.75 + 0.4 * 0.25 = 0.7.
// Positions beyond the rows take the nearer row's scale. Bosses and units in other scenes get 1.
float unit::calc_scale(float in_pos_y) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (unit_mgr::instance().is_boss(this) || !scenes || !scenes->is_current_scene_raid()) return 1.0f;
  const float btm = game_enum::UNIT_POS_Y_BTM();
  const float top = game_enum::UNIT_POS_Y_TOP();
  float value = 0.0f;
  if (top - btm > 0.0f) {
    const float t = std::clamp((in_pos_y - btm) / (top - btm), 0.0f, 1.0f);
    value = 0.8f * (1.0f - t) + 0.4f * t;
  }
  // When the rows span no height, value is still 0 here and the clamp raises it to 0.4, so the
  // unit does not vanish.
  return std::clamp(value, 0.4f, 0.8f);
}

bool unit::set_dir(unit_enum::dir in_dir, bool in_is_reset) {
  unit_data* record = data();
  // Asking for the direction already held returns false and places nothing again, even with
  // in_is_reset.
  if (!record || in_dir == record->target_dir()) return false;
  // A unit that cannot move is not turned visibly unless a reset asks for it; its target direction
  // still changes, and so do the calculations that use target_dir().
  if (in_is_reset || move_vel() > 0.0f) {
    // The flip is relative to the way the model faces by default: with a default of LEFT, facing
    // RIGHT is flipped and facing LEFT is not. Model, model object and health bar all get the same
    // value, so that they stay aligned.
    const bool is_flip = in_dir != record->default_dir();
    record->set_is_flip(is_flip);
    set_model_dir(is_flip);
    set_model_obj_pos_x(is_flip);
    set_hp_gauge_pos(is_flip);
  }
  record->set_target_dir(in_dir);
  return true;
}

bool unit::reset_dir() {
  const team_type t = team();
  return set_dir(data() && (t == team_type::MY_TEAM || t == team_type::OTHER_TEAM) ? unit_enum::dir::RIGHT
                                                                          : unit_enum::dir::LEFT,
                 true);
}

bool unit::set_model_dir(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }

bool unit::set_model_obj_pos_x(bool in_is_flip) {
  unit_model_obj* obj = model_obj_.get();
  return obj && obj->reset_pos_x(in_is_flip);
}

bool unit::set_hp_gauge_pos(bool in_is_flip) {
  return ui_ && ui_->set_hp_gauge_pos(in_is_flip ? hp_gauge_pos_flip_ : hp_gauge_pos_);
}

// The plain unit does not support this move: nothing is changed and the answer is false.
bool unit::model_move(float in_x, float in_y, float in_duration, state_type in_state_after_move, bool in_is_force) {
  (void)in_x, (void)in_y, (void)in_duration, (void)in_state_after_move, (void)in_is_force;
  return false;
}

bool unit::model_obj_pos_reset() {
  unit_model_obj* obj = model_obj_.get();
  if (!obj) return false;
  // The model object may have moved away from the unit's own position. The unit takes over that
  // offset and the object goes back to its place: from (2, 1) with an offset of (0.5, 0.2) the
  // unit lands on (2.5, 1.2), with z 1.2 as well. The offset has to be read before reset_pos
  // clears it.
  const engine::vec3 moved = obj->moved_pos();
  const engine::vec3 p = transform().local_position();
  transform().set_local_position({p.x + moved.x, p.y + moved.y, p.y + moved.y});
  obj->reset_pos();
  return true;
}

// --- Geometry ---

std::optional<ns_rect::rect_center> unit::get_rect(std::string_view in_name) {
  // Looks for a child of that name with a box collider, copies the collider's offset and size, and
  // destroys the child. A later request for the same name therefore finds nothing and gets an
  // empty result; a child without a collider is passed over and kept.
  for (engine::transform* child : transform().children()) {
    engine::game_object& obj = child->game_obj();
    if (!obj.alive() || obj.name() != in_name) continue;
    auto* box = obj.get_component<engine::box_collider_2d>();
    if (!box) continue;
    ns_rect::rect_center r(box->offset().x, box->offset().y, box->size().x, box->size().y);
    obj.destroy();
    return r;
  }
  return std::nullopt;
}

// Moves the template's rectangles into the record. Since get_rect uses each marker up, this has to
// run once per unit object: a further call would store empty results over the values read before.
bool unit::set_rect() {
  unit_data* record = data();
  if (!record) return false;
  record->set_rect(get_rect("rect"));
  record->set_rect_left(get_rect("rect_left"));
  record->set_rect_flip(get_rect("rect_flip"));
  record->set_rect_left_flip(get_rect("rect_left_flip"));
  // Hit rectangles are read just for the unit types that can be hurt; for the others the markers
  // stay where they are.
  if (unit_mgr::instance().is_hurt_enable_unit(record->unit_type())) {
    record->set_rect_hit(get_rect("rect_hit"));
    record->set_rect_hit_flip(get_rect("rect_hit_flip"));
  }
  return true;
}

std::optional<ns_rect::rect_center> unit::rect_using_collider() const {
  const unit_data* record = data();
  if (!record) return std::nullopt;
  return record->get_rect(record->is_flip());
}

float unit::width() const { return data() ? data()->rect_width() : 0.0f; }
float unit::height() const { return data() ? data()->rect_height() : 0.0f; }
float unit::width_left() const { return data() ? data()->rect_width_left() : 0.0f; }
float unit::width_right() const { return data() ? data()->rect_width_right() : 0.0f; }

// The distance from the unit's x to the edge in front of it: the left part when facing left, the
// right part otherwise, so a direction of NONE is handled like RIGHT. The inverse below gives the
// part behind the unit.
float unit::width_half_using_dir() const {
  return target_dir() == unit_enum::dir::LEFT ? width_left() : width_right();
}

float unit::width_half_using_dir_inverse() const {
  return target_dir() == unit_enum::dir::LEFT ? width_right() : width_left();
}

// Refreshes one cached rectangle from the current edges and returns a reference to it. A reference
// kept from an earlier call therefore shows the new values after the next one; copy the rectangle
// to compare two moments.
const ns_rect::rect& unit::rect() {
  if (!rect_) rect_.emplace();
  rect_->set_left(left());
  rect_->set_right(right());
  rect_->set_top(top());
  rect_->set_bottom(bottom());
  return *rect_;
}

std::optional<ns_rect::rect_center> unit::rect_hit() const {
  const unit_data* record = data();
  if (!record) return std::nullopt;
  // The stored hit rectangle is relative to the unit, so its centre is shifted by the unit's
  // position: a centre of (0.2, 1) on a unit at (3, 2) becomes (3.2, 3). The size is passed on
  // unscaled.
  if (const auto& hit = record->rect_hit_using_flip()) {
    return ns_rect::rect_center(x() + hit->center_x(), y() + hit->center_y(), hit->width(), hit->height());
  }
  // Without a hit rectangle the whole body counts. The centre is lifted by half the height because
  // the unit's y is at its feet: at y 1 with height 2 the centre is at y 2.
  return ns_rect::rect_center(x(), y() + height_half(), width(), height());
}

engine::vec2 unit::damage_pos() const {
  if (!data()) return {};
  return data()->is_flip() ? damage_pos_flip_ : damage_pos_;
}

engine::vec2 unit::damage_string_pos() const {
  if (!data()) return {};
  return data()->is_flip() ? damage_string_pos_flip_ : damage_string_pos_;
}

engine::vec2 unit::get_hit_pos() const { return model_ ? model_->get_hit_pos() : engine::vec2{}; }
engine::vec2 unit::get_skill_hit_pos() const { return model_ ? model_->get_skill_hit_pos() : engine::vec2{}; }
unit::pos_list unit::get_bullet_pos_list() const { return model_ ? model_->get_bullet_pos_list() : nullptr; }
unit::pos_list unit::get_skill_bullet_pos_list() const {
  return model_ ? model_->get_skill_bullet_pos_list() : nullptr;
}

// --- Hit points and mana ---

const unit::number* unit::hp() const { return brain_ ? brain_->hp() : nullptr; }
const unit::number* unit::max_hp() const { return brain_ ? brain_->max_hp() : nullptr; }
// A unit without a brain counts as full, as it also counts as dead, so callers that ask first do
// not try to heal it.
bool unit::is_max_hp() const { return !brain_ || brain_->is_max_hp(); }

bool unit::reset_hp() {
  if (!brain_ || !brain_->play_stat()) return false;
  brain_->play_stat()->reset_hp(nullptr);
  refresh_hp_gauge();
  return true;
}

// Dead and full units are refused, so healing cannot bring a unit back. After the brain has added
// the points the result is that of the gauge refresh, so it tells whether a gauge was updated, not
// how much was healed.
bool unit::add_hp(const number* in_value) {
  if (!in_value || !brain_ || is_dead() || is_max_hp()) return false;
  brain_->add_hp(in_value);
  return refresh_hp_gauge();
}

bool unit::sub_hp(const number* in_value) { return brain_ && brain_->sub_hp(in_value); }

bool unit::refresh_hp_gauge() {
  if (!ui_) return false;
  // A boss using the shared gauge has its refresh sent through battle_mgr; other units update the
  // bar in their own UI.
  if (is_boss_gauge_using()) return battle_mgr::instance().dispatch_boss_hp_gauge_refresh(this);
  return ui_->refresh_hp_gauge(hp(), max_hp());
}

// The boss gauge belongs to an enemy boss outside PvP. A boss on another team, or in a PvP scene,
// is shown with its own bar like an ordinary unit.
bool unit::is_boss_gauge_using() const { return is_boss() && team() == team_type::ENEMY_TEAM && !is_pvp_scene(); }

bool unit::init_hp_gauge() {
  if (!ui_ || is_boss_gauge_using() || !hp_gauge_) return false;
  if (!ui_->init_hp_gauge(
          data() && team() == team_type::MY_TEAM ? unit_enum::hp_gauge_type::MY_TEAM : unit_enum::hp_gauge_type::ENEMY_TEAM,
          hp_gauge_.get())) {
    return false;
  }
  // The bar is placed for the current flip here, because set_dir places it only when the direction
  // changes and may have run before the UI had a bar.
  set_hp_gauge_pos(data() && data()->is_flip());
  return true;
}

bool unit::set_hp_gauge_visible(bool in_is_visible) { return ui_ && ui_->set_hp_gauge_visible(in_is_visible); }

int unit::mp() const { return brain_ ? brain_->mp() : -1; }

void unit::set_mp(int in_value) {
  if (!brain_) return;
  brain_->set_mp(in_value);
  refresh_mp_gauge();
}

int unit::max_mp() const { return brain_ ? brain_->max_mp() : -1; }
bool unit::is_max_mp() const { return !brain_ || brain_->is_max_mp(); }

bool unit::reset_mp() {
  if (!brain_) return false;
  brain_->reset_mp(-1);
  refresh_mp_gauge();
  return true;
}

bool unit::add_mp(int in_value) {
  // Zero and negative amounts are refused here and in sub_mp, so neither call can be used to do
  // the other's work.
  if (in_value <= 0 || !brain_ || is_dead() || is_max_mp()) return false;
  if (!brain_->add_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

bool unit::sub_mp(int in_value) {
  if (in_value <= 0 || !brain_ || is_dead()) return false;
  if (!brain_->sub_mp(in_value)) return false;
  refresh_mp_gauge();
  return true;
}

// --- Cooldowns ---

int unit::add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force) {
  // The id returned names this one timer; buff_end, recover_status and hurt_using_dps use it to
  // find what belongs to it. Callers read a negative id as a cooldown that was not added.
  return brain_ ? brain_->add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                                       in_use_dispatch_passed, in_is_reset_force)
                : -1;
}

bool unit::is_exist_cooltime(cooltime_type in_type) const { return brain_ && brain_->is_exist_cooltime(in_type); }

std::optional<std::vector<int>> unit::remove_cooltime(cooltime_type in_type) {
  return brain_ ? brain_->remove_cooltime(in_type) : std::nullopt;
}

float unit::get_remain_cooltime(cooltime_type in_type) const {
  return brain_ ? brain_->get_remain_cooltime(in_type) : -1.0f;
}

bool unit::reset_cooltime() { return brain_ && brain_->reset_cooltime(); }

bool unit::update_cooltime(float in_elapsed, cooltime_type in_type) {
  if (!brain_) return false;
  // Timers that end during the update reach onCooltimeEnd, which can change the state or kill the
  // unit, so the brain is held until the update has returned.
  const std::shared_ptr<brain_abstract> keep = brain_;
  return keep->update_cooltime(in_elapsed, in_type);
}

bool unit::update_cooltime_buff(float in_elapsed) {
  if (!brain_) return false;
  const std::shared_ptr<brain_abstract> keep = brain_;
  return keep->update_cooltime_buff(in_elapsed);
}

// The helper behind the skill cooldown calls is made in init. Before that they change nothing and
// answer false or -1, so no slot counts as ready.
bool unit::add_skill_waiting_cooltime(int in_slot, float in_time) {
  return util_cooltime_ && util_cooltime_->add_skill_waiting_cooltime(this, in_slot, in_time);
}

int unit::add_skill_cooltime(int in_slot, float in_cooltime) {
  return util_cooltime_ ? util_cooltime_->add_skill_cooltime(this, in_slot, in_cooltime) : -1;
}

float unit::get_skill_cooltime(int in_slot) const {
  return util_cooltime_ ? util_cooltime_->get_skill_cooltime(this, in_slot) : -1.0f;
}

bool unit::remove_skill_cooltime(int in_slot) {
  return util_cooltime_ && util_cooltime_->remove_skill_cooltime(this, in_slot);
}

bool unit::is_skill_cooltime_ok(int in_slot) const {
  return util_cooltime_ && util_cooltime_->is_skill_cooltime_ok(this, in_slot);
}

bool unit::add_skill_cooltime_all() { return util_cooltime_ && util_cooltime_->add_skill_cooltime_all(this); }

float unit::get_skill_remain_cooltime(int in_slot) const {
  return brain_ ? brain_->get_skill_remain_cooltime(in_slot) : 0.0f;
}

// Starts the timer whose end kills the unit through onCooltimeEnd. A duration of 0, a negative one
// or a NaN starts none, and the unit then has no time limit.
bool unit::check_add_live_cooltime() {
  const unit_data* record = data();
  if (!record || !(record->live_duration() > 0.0f)) return false;
  return add_cooltime(cooltime_enum::type::LIVE, record->live_duration(), false, true, false, false, true) >= 0;
}

bool unit::add_ability_cooltime(bool in_is_first) {
  // Units of OTHER_TEAM get no ability cooldowns from here, whatever abilities they carry.
  if (!brain_ || team() == team_type::OTHER_TEAM) return false;
  const ns_ability::ability_container* abilities = ability_data();
  const std::vector<ns_ability::ability_enum::index>* indices = abilities ? abilities->index_list() : nullptr;
  if (!indices) return false;
  // The loop walks a copy, so it does not depend on the container's list staying unchanged while
  // cooldowns are added.
  const std::vector<ns_ability::ability_enum::index> keys = *indices;
  for (ns_ability::ability_enum::index i : keys) {
    if (i == ns_ability::ability_enum::index::NONE) continue;
    if (auto stat_data = abilities->get_ability_stat_data(i)) brain_->check_add_ability_cooltime(stat_data.get(), in_is_first);
  }
  return !keys.empty();
}

bool unit::check_add_ability_cooltime(const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_first) {
  return in_ability_stat_data && brain_ && brain_->check_add_ability_cooltime(in_ability_stat_data, in_is_first);
}

// Time stop, shock and stun are treated alike: while one of the three timers runs,
// set_state_move_internal leads to STUN instead of a move, and set_state_hurt is refused.
bool unit::is_stun_ing() const {
  return is_exist_cooltime(cooltime_enum::type::BUFF_TIME_STOP) || is_exist_cooltime(cooltime_enum::type::BUFF_SHOCK) ||
         is_exist_cooltime(cooltime_enum::type::BUFF_STUN);
}

bool unit::is_dazzle_ing() const { return is_exist_cooltime(cooltime_enum::type::BUFF_DAZZLE); }
bool unit::is_flat_ing() const { return is_exist_cooltime(cooltime_enum::type::BUFF_FLAT); }
bool unit::is_shield_ing() const { return is_exist_cooltime(cooltime_enum::type::BUFF_SHIELD); }
bool unit::is_berserker_cooltime_exist() const { return is_exist_cooltime(cooltime_enum::type::BUFF_BERSERKER); }
// The running timer alone is not enough: a unit that is no berserker can carry the buff without
// being in the mode.
bool unit::is_berserker_mode() const { return is_berserker_cooltime_exist() && is_berserker_unit(); }

// Sends an ended timer to its one handler. Timers of a skill slot are tried first, then the types
// with a fixed action, and what is left goes to the abilities and at last to the buffs.
void unit::onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) {
  (void)in_additional_info_list;
  // Once the game is no longer running, an ended timer sets nothing off: no skill, death or buff
  // change follows from it.
  if (in_type == cooltime_type::NONE || !game_info_mgr::instance().is_game_ing()) return;
  const int slot = converter_cooltime_skill_slot_mgr::instance().get_slot(in_type);
  if (slot >= 0) {
    // A slot whose cooldown has ended tries its skill straight away. For a team that does not use
    // skills automatically check_use_skill refuses, and the slot simply stays ready.
    check_use_skill(slot, true);
    return;
  }
  switch (in_type) {
    case cooltime_type::ATTACK:
      // Only a unit that makes things as its attack acts on the timer itself. For the others the
      // end matters through is_attack_cooltime_ok, which finds the timer gone.
      if (dynamic_cast<unit_attack_make*>(unit_attack())) set_state_attack();
      return;
    case cooltime_type::TWINKLE:
      reset_twinkle();
      return;
    case cooltime_type::CHECK_USE_SKILL:
      check_use_skill(data() ? select_skill_slot() : -1, true);
      return;
    case cooltime_type::LIVE:
      dead(true, false, false, unit_enum::dead_reason::NORMAL);
      return;
    case cooltime_type::SKILL_ANI_END_FORCE:
      // A skill animation that has not ended in time is treated as ended. If the unit has already
      // left USE_SKILL, onSkillAniEnd does nothing.
      onSkillAniEnd();
      return;
    case cooltime_type::STATE_CHANGE_IDLE_COOLTIME_TO_BASIC:
      // The unit may have been stunned, hurt or killed while the timer ran, so it is moved on only
      // if it is still waiting in IDLE_COOLTIME.
      if (current_state_type() == state::IDLE_COOLTIME) set_basic_state();
      return;
    case cooltime_type::CHECK_USE_REVIVAL_SKILL:
      if (is_skill_auto() && is_skill_cooltime_ok(select_skill_slot())) set_state_skill(select_skill_slot());
      // This case leaves the switch instead of the method, so unlike the ones above it still goes
      // through the ability and buff handling below.
      break;
    default:
      break;
  }
  // Abilities are asked first; the timer is handled as a buff's end only when no ability has used
  // it.
  if (!util_ability_use::instance().use_ability_when_cooltime_end(this, in_type)) buff_end(in_type, in_cooltime_id);
}

void unit::onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  (void)in_remain_time;
  const ns_buff::buff_enum::index buff = converter_cooltime_buff_mgr::instance().get_buff_index(in_type);
  // Buffs that deal damage over time strike here, each time their own timer reports a passed
  // second. The id tells hurt_using_dps which source's attack and ratio to use, so several such
  // buffs strike separately.
  if (ns_buff::buff_mgr::instance().is_dps_attack(buff)) hurt_using_dps(in_cooltime_id);
}

void unit::onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) {
  (void)in_type, (void)in_remain_time, (void)in_cooltime_id;
}

// --- Buffs ---

bool unit::buff_show(ns_buff::buff_enum::index in_buff_index, float in_ratio) {
  // The particle is started only after the list has taken the icon, so a unit without a UI shows
  // neither.
  if (!ui_ || !ui_->buff_list() || !ui_->buff_show(in_buff_index, this, in_ratio)) return false;
  ns_particle::particle_mgr::instance().show_particle_buff(this, in_buff_index, true);
  return true;
}

bool unit::buff_hide(ns_buff::buff_enum::index in_buff_index) {
  if (!ui_ || !ui_->buff_hide(in_buff_index)) return false;
  ns_particle::particle_mgr::instance().hide_particle_buff(this, in_buff_index);
  return true;
}

ns_buff::buff_abstract* unit::buff_get(ns_buff::buff_enum::index in_buff_index) const {
  return ui_ ? ui_->buff_get(in_buff_index) : nullptr;
}

bool unit::buff_shield_hurt() { return ui_ && ui_->buff_shield_hurt(); }

// Builds the icons again from the buff timers still running, which a transform needs because it
// keeps its cooldowns. Returns false when there is no such timer.
bool unit::refresh_buff_show() {
  const std::shared_ptr<ns_cooltime::cooltime> set = brain_ ? brain_->cooltime() : nullptr;
  if (!set) return false;
  const std::optional<std::vector<cooltime_type>> kinds = set->buff_list();
  if (!kinds || kinds->empty()) return false;
  for (cooltime_type kind : *kinds) buff_show(converter_cooltime_buff_mgr::instance().get_buff_index(kind), 0.01f);
  return true;
}

bool unit::reset_buff() {
  unit_stat* stats = stat();
  if (!brain_ || !ui_ || !stats) return false;
  stats->reset_buff_normal(true, true);
  stats->reset_buff_infinity(true, true);
  if (ui_->buff_list()) ui_->buff_list()->reset();
  return true;
}

bool unit::buff_end(cooltime_type in_cooltime_type, int in_cooltime_id) {
  const ns_buff::buff_enum::index buff = converter_cooltime_buff_mgr::instance().get_buff_index(in_cooltime_type);
  if (buff == ns_buff::buff_enum::index::NONE) return false;
  // The stat change is undone by cooldown id, so only the share of the timer that ended is taken
  // back.
  util_buff_restore::instance().status_restore(this, buff, in_cooltime_type, in_cooltime_id);
  // The icon stands for the type, not for one timer: if two timers of a type run and one ends, the
  // icon stays until the other has ended too.
  if (!brain_ || !is_exist_cooltime(in_cooltime_type)) buff_hide(buff);
  return true;
}

bool unit::recover_status(ns_buff::buff_enum::index in_buff_index) {
  const cooltime_type kind = converter_cooltime_buff_mgr::instance().get_cooltime_type(in_buff_index);
  if (in_buff_index == ns_buff::buff_enum::index::NONE || kind == cooltime_type::NONE || !brain_) return false;
  // Clears a buff ahead of time. The timers are removed first, and the ids that come back are used
  // to undo each stat change: ids 4 and 7 lead to two restores and one hidden icon. With no timer
  // removed there is nothing to undo, and the answer is false.
  const std::optional<std::vector<int>> removed = remove_cooltime(kind);
  if (!removed || removed->empty()) return false;
  for (int id : *removed) {
    if (id >= 0) util_buff_restore::instance().status_restore(this, in_buff_index, kind, id);
  }
  buff_hide(in_buff_index);
  return true;
}

bool unit::hurt_using_dps(int in_cooltime_id) {
  unit_data* record = data();
  if (in_cooltime_id < 0 || is_dead() || !record) return false;
  // The source was stored under the timer's id and is held by shared pointer here, so it stays
  // valid even if the hurt kills the unit and its record is cleared.
  const std::shared_ptr<hurt_dps_data> source = record->get_hurt_dps_item(in_cooltime_id);
  if (!source || !(source->ratio() > 0.0f)) return false;
  const std::optional<ns_rect::rect_center> hit_rect = util_unit::instance().make_hit_rect(this);
  // No attacker is passed on; the attack value, unit type and index come from what the source
  // recorded, so the damage goes on after the attacker has gone. The ratio is handed over as its
  // difference from 1: 1.5 becomes 0.5, and 0.3 becomes -0.7.
  return util_hurt::instance().hurt(this, nullptr, source->attack().get(), unit_enum::attack_type::SKILL_DPS,
                                    unit_enum::damage_type::SKILL_DPS, 0.0f, source->ratio() - 1.0f,
                                    ns_skill::skill_enum::index::NONE, source->buff_index(), false, 0.0f, 0.0f, false,
                                    source->unit_type(), source->unit_index(), hit_rect ? &*hit_rect : nullptr,
                                    ns_bullet::bullet_enum::index::NONE, true);
}

// --- Sub-equipment ---

bool unit::refresh_equipment_sub() {
  // Everything is taken off first and then put back if its ability still allows it, so equipment
  // whose ability has been lost disappears.
  reset_equipment_sub();
  using sub = ns_equipment_sub::equipment_sub_enum::index;
  for (int i = static_cast<int>(sub::IRONBALL); i < static_cast<int>(sub::END); ++i) {
    refresh_equipment_sub(static_cast<sub>(i));
  }
  return true;
}

bool unit::refresh_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index) {
  using sub = ns_equipment_sub::equipment_sub_enum::index;
  if (in_index <= sub::NONE || in_index >= sub::END) return false;
  // A piece of sub-equipment depends on an ability: the index leads to the ability, the ability to
  // its stat data, and that has to allow its use. A break anywhere in this chain returns false and
  // adds nothing.
  const ns_ability::ability_enum::index ability =
      converter_ability_equipment_sub_mgr::instance().get_ability_index(in_index);
  if (ability == ns_ability::ability_enum::index::NONE) return false;
  const ns_ability::ability_container* abilities = ability_data();
  const std::shared_ptr<ns_ability::ability_stat_data> stat_data =
      abilities ? abilities->get_ability_stat_data(ability) : nullptr;
  if (!stat_data || !stat_data->is_enable_use(1.0f, false)) return false;
  return refresh_equipment_sub(in_index, stat_data.get());
}

bool unit::refresh_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index,
                                 const ns_ability::ability_stat_data* in_ability_stat_data) {
  return equipment_sub_list_ && equipment_sub_list_->refresh(this, in_index, in_ability_stat_data);
}

bool unit::reset_equipment_sub() { return equipment_sub_list_ && equipment_sub_list_->reset(); }

bool unit::ready_skill_equipment_sub(ns_equipment_sub::equipment_sub_enum::index in_index) {
  return equipment_sub_list_ && equipment_sub_list_->ready_skill(in_index);
}

// --- Attack, target and skills ---

bool unit::attack(unit* in_target, bool in_is_multi_enable) {
  unit_attack_abstract* attack_obj = unit_attack();
  return attack_obj && attack_obj->attack_ready(in_target, in_is_multi_enable);
}

// Fires an extra attack without waiting for an animation frame. The bullet positions and the
// critical result, which onAttack receives from the model, are therefore fetched here. It is
// refused while the attack object reports an attack or does not accept the target.
bool unit::attack_during_attack_ing(unit* in_target) {
  unit_attack_abstract* attack_obj = unit_attack();
  if (!model_ || !brain_ || !attack_obj || attack_obj->is_attack()) return false;
  if (!attack_obj->attack_target_add(in_target, true)) return false;
  attack_obj->attack_start(false, ns_skill::skill_enum::index::NONE, get_bullet_pos_list(),
                           util_unit::instance().is_critical(stat()));
  do_after_attack();
  return true;
}

// Runs on the animation's attack frame. attack has only made the attack ready before; the hit or
// the bullets start here, with the positions and the critical result the model sends along.
void unit::onAttack(const pos_list& in_bullet_pos_list, bool in_is_critical) {
  if (unit_attack_abstract* attack_obj = unit_attack()) {
    attack_obj->attack_start(false, ns_skill::skill_enum::index::NONE, in_bullet_pos_list, in_is_critical);
  }
  do_after_attack();
}

void unit::onAttackAniEnd() {
  // A tutorial attack plays the animation without the attack state, so its end just goes back to
  // idle and clears the flag; targets and state are left alone.
  if (is_tuto_ing()) {
    if (model_ && !is_dead()) model_->ani_idle(true);
    set_is_tuto_ing(false);
    return;
  }
  attack_target_reset();
  // The end may arrive after a stun, a hurt or a death has taken over, so the basic state is asked
  // for only while the unit is still in ATTACK.
  if (current_state_type() == state::ATTACK) set_basic_state();
}

bool unit::attack_target_reset() {
  unit_attack_abstract* attack_obj = unit_attack();
  return attack_obj && attack_obj->attack_target_reset();
}

bool unit::attack_state_end() {
  attack_target_reset();
  return true;
}

bool unit::attack_force() {
  if (!data() || is_dead() || !brain_ || !brain_->is_action_enable_state()) return false;
  data()->set_is_attack_force(true);
  // The flag is set before the state change, so that the new state can already see it. Without a
  // target, shown by an id below 0, the unit goes to its basic state instead of attacking.
  return target_id() < 0 ? set_basic_state() : set_state_attack();
}

bool unit::add_attack_cooltime() { return brain_ && brain_->add_attack_cooltime(); }

bool unit::is_attack_cooltime_ok() const {
  const unit_stat* stats = stat();
  // An attack speed below 0.1 means the unit does not attack at all, whether a cooldown is running
  // or not. At exactly 0.1 it still may.
  if (!stats || stats->attack_speed() < 0.1f) return false;
  return !is_exist_cooltime(cooltime_enum::type::ATTACK);
}

bool unit::check_start_attack_make() {
  if (!dynamic_cast<unit_attack_make*>(unit_attack())) return false;
  return set_state_attack();
}

bool unit::reset_unit_attack() {
  unit_attack_abstract* attack_obj = unit_attack();
  return attack_obj && attack_obj->reset();
}

// The target has to be given but does not influence the result here: the plain unit returns the
// same attack value against everyone.
std::shared_ptr<unit::number> unit::calc_atk(const unit* in_target) const {
  if (!in_target || !stat()) return nullptr;
  return stat()->attack();
}

bool unit::set_attack_target(unit* in_target) {
  if (!brain_) return false;
  if (!in_target || !in_target->is_hurt_enable()) {
    // A target that cannot be hurt also clears the previous one, so the unit does not go on
    // against an old target after a failed choice.
    reset_target();
    return false;
  }
  // The record keeps the id and not a pointer, so a target that is destroyed later leaves no
  // dangling reference behind.
  return brain_->set_target_id(in_target->id());
}

void unit::reset_target() {
  if (brain_) brain_->reset_target();
}

unit::team_type unit::team_for_find_target() const {
  const team_type own = team();
  // A dazzled unit searches for targets as if it stood on the opposite side: one of MY_TEAM
  // searches as ENEMY_TEAM and so finds its own companions. For teams other than these two the
  // result is NONE while the icon is listed.
  if (!buff_get(ns_buff::buff_enum::index::DAZZLE_ATTACK)) return own;
  switch (own) {
    case team_type::MY_TEAM:
      return team_type::ENEMY_TEAM;
    case team_type::ENEMY_TEAM:
      return team_type::MY_TEAM;
    default:
      return team_type::NONE;
  }
}

unit_skill_abstract* unit::get_unit_skill(int in_slot) const {
  return in_slot >= 0 && brain_ ? brain_->get_unit_skill(in_slot) : nullptr;
}

bool unit::refresh_target_unit_skill(int in_slot) {
  unit_skill_abstract* skill = get_unit_skill(in_slot);
  return skill && skill->refresh_target();
}

bool unit::reset_unit_skill(int in_slot) {
  unit_skill_abstract* skill = get_unit_skill(in_slot);
  return skill && skill->reset();
}

bool unit::reset_unit_skill_all() { return brain_ && brain_->reset_unit_skill_all(); }
bool unit::reset_max_use_skill_count() { return brain_ && brain_->reset_max_use_skill_count(); }

bool unit::is_skill_use_enable(int in_slot) const {
  if (!brain_ || is_dead() || current_state_type() == state::USE_SKILL) return false;
  // A unit in MOVE can use a skill as long as it has not really moved yet; once did_move_real is
  // set it has to leave the move first.
  if (current_state_type() == state::MOVE && did_move_real()) return false;
  if (!brain_->is_action_enable_state()) return false;
  if (!is_skill_cooltime_ok(in_slot)) return false;
  return has_mp(in_slot) && is_proper_hero_skill(in_slot);
}

bool unit::set_state_skill(int in_slot) {
  if (!brain_) return false;
  const std::shared_ptr<brain_abstract> keep = brain_;
  return keep->set_state_skill(this, in_slot);
}

// Tries to enter USE_SKILL and returns true only when that worked. A false leaves one of two
// situations: either nothing more is planned for the slot, or a short waiting cooldown has been
// set whose end brings the slot back here.
bool unit::check_use_skill(int in_slot, bool in_is_auto) {
  const unit_data* record = data();
  if (!brain_ || !record) return false;
  const std::shared_ptr<unit_skill_data> skill = in_slot >= 0 ? record->get_skill_data(in_slot) : nullptr;
  if (!skill) return false;
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  const ns_skill::skill_enum::index index = skill->index();
  // Passive skills are not started this way, and the request has to match the unit's mode: an
  // automatic request on a manual unit is refused, and so is a manual one on an automatic unit.
  if (index == ns_skill::skill_enum::index::NONE || skills.is_active_but_passive(index) ||
      !skills.is_active_skill(index) || in_is_auto != is_skill_auto()) {
    return false;
  }
  float wait = 0.0f;
  if (is_skill_use_enable(in_slot)) {
    const engine::ref<unit> self(this);
    if (set_state_skill(in_slot)) return true;
    // The state change can destroy the unit, so the weak handle is checked before another member
    // is touched.
    if (!self) return false;
    if (skills.is_use_one_time(index)) {
      // A skill that can be used one time gets no waiting cooldown and so no further try;
      // listeners are told a cooldown of 0 instead.
      dispatch_skill_cooltime_set(in_slot, 0.0f);
      return false;
    }
    wait = 1.0f;
  } else {
    // Time alone does not cure a lack of mana or an unsuitable hero, so no retry timer is set for
    // them.
    if (!has_mp(in_slot) || !is_proper_hero_skill(in_slot)) return false;
    const bool is_moving = current_state_type() == state::MOVE;
    // Only a request made by hand is answered with a notice; an automatic try during a move fails
    // silently.
    if (!in_is_auto && is_moving) ns_notice::notice_mgr::instance().show_error_notice("SKILL_ERROR_MOVING");
    if (is_moving) return false;
    // The slot's own cooldown is still running, and its end calls this method again, so a second
    // timer is not needed.
    if (!is_skill_cooltime_ok(in_slot)) return false;
    // What is left is a unit that is busy for the moment, such as one in a state that allows no
    // action; it is tried again after 0.5 s, against 1 s after a refused state change.
    wait = 0.5f;
  }
  add_skill_waiting_cooltime(in_slot, wait);
  return false;
}

bool unit::check_use_skill_auto() {
  if (!is_skill_auto() || !data()) return false;
  const std::vector<int>* slots = data()->skill_data_items_index_list();
  if (!slots) return false;
  // A skill started for one slot may change the record or destroy the unit, so the slots are
  // copied and the weak handle is checked before each one.
  const std::vector<int> keys = *slots;
  const engine::ref<unit> self(this);
  for (int slot : keys) {
    if (!self) break;
    if (slot >= 0) check_use_skill(slot, true);
  }
  return false;
}

// Fires the slot's skill at once, whatever the unit's state: the slot leads to the skill's data,
// that to its table row, and both to the effect data handed to util_skill. If a link is missing
// nothing is fired and the answer is false. The shared pointers keep the data valid while the
// skill runs.
bool unit::use_skill(int in_slot) {
  const unit_data* record = data();
  if (is_dead() || !record) return false;
  const std::shared_ptr<unit_skill_data> skill = in_slot >= 0 ? record->get_skill_data(in_slot) : nullptr;
  if (!skill || skill->index() == ns_skill::skill_enum::index::NONE) return false;
  const std::shared_ptr<ns_skill::skill_data> row = ns_skill::skill_mgr::instance().get_data(skill->index());
  if (!row) return false;
  const std::shared_ptr<ns_skill::skill_effect_data> effect =
      ns_skill_obj::skill_obj_mgr::instance().make_skill_effect_data(this, skill.get(), row.get(), true);
  if (!effect) return false;
  return util_skill::instance().use_skill(this, effect, skill->target_type(), false, in_slot);
}

void unit::onSkill(int in_value) {
  const unit_data* record = data();
  // A skill frame that arrives after the unit has left USE_SKILL, for example through a stun, must
  // not fire the skill any more.
  if (current_state_type() != state::USE_SKILL || !record) return;
  const int slot = record->select_skill_slot();
  const std::shared_ptr<unit_skill_data> skill = slot >= 0 ? record->get_skill_data(slot) : nullptr;
  // Skills marked as direct start are not fired by the animation's frame.
  if (!skill || ns_skill::skill_mgr::instance().is_direct_start(skill->index())) return;
  // A frame with a value above 0 has the slot's targets looked up again before it fires; with 0
  // the targets already held are used.
  if (in_value > 0) refresh_target_unit_skill(slot);
  // A skill that could not fire ends its use here. Leaving the state then sets the short retry
  // cooldown, unless an earlier frame had already fired it.
  if (!use_skill(slot)) set_basic_state();
}

void unit::onSkillAniEnd() {
  if (current_state_type() != state::USE_SKILL) return;
  const int slot = select_skill_slot();
  // This step has to come before the state change, because leaving USE_SKILL resets the slot's
  // skill and sets the selected slot to -1.
  if (unit_skill_abstract* skill = get_unit_skill(slot)) skill->do_after_skill_ani();
  set_basic_state();
}

bool unit::dispatch_skill_cooltime_set(int in_slot, float in_time) {
  if (!is_ingame_ui_enable()) return false;
  return unit_mgr::instance().dispatch_skill_cooltime_set(team(), unit_type(), index(), in_slot, in_time);
}

// --- State requests ---

bool unit::set_state(state_type in_state, state_type in_check_current_state) {
  if (!brain_) return false;
  const std::shared_ptr<brain_abstract> keep = brain_;
  // Check values below 1 are passed on as NONE, the same value that the set_state_... shortcuts
  // use.
  return keep->change_state(in_state,
                            static_cast<int>(in_check_current_state) < 1 ? state::NONE : in_check_current_state);
}

bool unit::set_state_idle() { return set_state(state::IDLE, state::NONE); }
bool unit::set_state_idle_cooltime() { return set_state(state::IDLE_COOLTIME, state::NONE); }
bool unit::set_state_appear() { return set_state(state::APPEAR, state::NONE); }
bool unit::set_state_stun() { return set_state(state::STUN, state::NONE); }
bool unit::set_state_dazzle() { return set_state(state::DAZZLE, state::NONE); }
bool unit::set_state_flat() { return set_state(state::FLAT, state::NONE); }

bool unit::set_state_move(bool in_is_force) {
  if (!brain_) return false;
  // A forced move goes straight to the brain and skips the checks for death, hurt animation, stun
  // and dazzle that a normal move has to pass.
  return in_is_force ? set_state(state::MOVE_FORCE, state::NONE) : set_state_move_internal(state::MOVE);
}

bool unit::set_state_move_internal(state_type in_state) {
  if (!brain_ || is_dead() || is_hurt_ani_ing()) return false;
  // A wish to move ends in STUN or DAZZLE while such a timer runs. This is how a unit that returns
  // to its basic state after a hurt goes back to being stunned; stun wins over dazzle when both
  // run.
  if (is_stun_ing()) return set_state(state::STUN, state::NONE);
  if (is_dazzle_ing()) return set_state(state::DAZZLE, state::NONE);
  const engine::ref<unit> self(this);
  // If the brain refuses the state, the idle animation is played so that the model does not stay
  // in its last pose. The handle is checked first, as the attempt may have destroyed the unit. The
  // caller gets true either way.
  if (!set_state(in_state, state::NONE) && self && model_ && !is_dead()) model_->ani_idle(true);
  return true;
}

bool unit::set_state_attack() {
  unit_attack_abstract* attack_obj = unit_attack();
  if (!brain_ || is_dead() || !attack_obj) return false;
  return set_state(dynamic_cast<unit_attack_make*>(attack_obj) ? state::ATTACK_MAKE : state::ATTACK, state::NONE);
}

bool unit::set_state_dead() {
  // A living unit is refused, here and in set_state_dead_ani: the brain has to have marked the
  // death before, as dead does.
  if (!brain_ || !is_dead()) return false;
  return set_state(state::DEAD, state::NONE);
}

bool unit::set_state_dead_ani() {
  if (!brain_ || !is_dead()) return false;
  return set_state(state::DEAD_ANI, state::NONE);
}

bool unit::set_state_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable() || is_stun_ing()) return false;
  // Force lets the hurt interrupt a skill or a flattened unit, but not a stunned one, which was
  // already refused above.
  if (!in_is_force && (brain_->is_skill_ing_state() || is_flat_ing())) return false;
  if (!is_hurt_ani_ing()) return set_state(state::HURT, state::NONE);
  // A unit already playing its hurt animation is not sent through the state change again; the
  // animation alone starts over.
  return !is_dead() && ani_hurt();
}

bool unit::set_basic_state() {
  // A dead unit has no way back from here, so the end events of animations can call this without
  // checking for death themselves.
  if (!brain_ || is_dead()) return false;
  switch (basic_state()) {
    case state::IDLE_COOLTIME:
      return set_state(state::IDLE_COOLTIME, state::NONE);
    case state::MOVE:
      // The move goes through the internal check, so a unit whose basic state is MOVE may end up
      // in STUN or DAZZLE instead.
      return set_state_move_internal(state::MOVE);
    default:
      return false;
  }
}

bool unit::reset_basic_state(state_type in_state, bool in_is_change, bool in_is_change_force) {
  unit_data* record = data();
  if (!record) return false;
  if (in_state == state::IDLE_COOLTIME) {
    record->set_basic_state(state::IDLE_COOLTIME);
  } else {
    // A unit that cannot move gets IDLE in place of the requested state: with move_vel 0 a request
    // for MOVE is stored as IDLE, with 1.5 it stays MOVE.
    record->set_basic_state(move_vel() > 0.0f ? in_state : state::IDLE);
  }
  model_show();
  if (!in_is_change) return true;
  // Without force, a unit in a state that allows no action keeps that state; its new basic state
  // is stored all the same and applies from the next return to it.
  if (!in_is_change_force && !(brain_ && brain_->is_action_enable_state())) return true;
  set_state(state::APPEAR, state::NONE);
  return true;
}

bool unit::is_hurt_enable() const { return did_reset() && is_visible() && !is_dead(); }
// No brain means dead, which makes the state, healing and skill calls refuse a unit that has been
// disposed of.
bool unit::is_dead() const { return !brain_ || brain_->is_dead(); }

bool unit::dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead,
                unit_enum::dead_reason in_reason) {
  if (!brain_) return false;
  const state_type now = current_state_type();
  // Stops a second death while the first is being carried out. A unit that has no hit points left
  // but has not entered a death state yet still passes.
  if (is_dead() && (now == state::DEAD || now == state::DEAD_ANI)) return false;
  const std::shared_ptr<brain_abstract> keep = brain_;
  // The brain marks the death first: the abilities below work on a unit that is already dead, and
  // the death states refuse a living one.
  keep->dead(in_is_enable_dead_list, in_reason);
  if (in_is_enable_do_before_dead) {
    const engine::ref<unit> self(this);
    util_ability_before_dead::instance().use_ability(this);
    // An ability may have brought the unit back or destroyed it. In both cases the death stops
    // here, with the health bar still visible on a revived unit.
    if (!self || !is_dead()) return false;
  }
  set_hp_gauge_visible(false);
  // A direct death enters DEAD at once; otherwise DEAD_ANI comes first and onDeadAniEnd moves on
  // to DEAD.
  return in_is_direct ? set_state_dead() : set_state_dead_ani();
}

void unit::onDeadAniEnd() {
  if (current_state_type() == state::DEAD_ANI) set_state_dead();
}

void unit::onHurtAniEnd() { set_basic_state(); }
void unit::onAppearAniEnd() { set_basic_state(); }

// --- Model facade ---

bool unit::ani_idle(bool in_is_force, bool in_use_blending) {
  // Force skips the check for a living unit, but a model is needed in either case.
  if (!model_ || (!in_is_force && !is_alive_for_ani())) return false;
  return model_->ani_idle(in_use_blending);
}

bool unit::ani_walk() {
  if (!model_ || !is_alive_for_ani()) return false;
  // A rig without a walk animation moves in its idle pose instead of keeping the animation it had
  // before.
  if (!model_->has_ani(unit_model_rig::ANI_WALK)) return model_->ani_idle(true);
  return model_->ani_walk();
}

bool unit::ani_run() { return model_ && is_alive_for_ani() && model_->ani_run(); }
bool unit::ani_appear() { return model_ && is_alive_for_ani() && model_->ani_appear(); }
bool unit::ani_skill() { return model_ && is_alive_for_ani() && model_->ani_skill(); }
bool unit::ani_hurt() { return model_ && is_alive_for_ani() && model_->ani_hurt(); }
// The one shortcut among these without the check for a living unit, since it is played when the
// unit has died.
bool unit::ani_dead() { return model_ && model_->ani_dead(); }

bool unit::ani_attack_start(bool in_is_critical) {
  if (!model_ || !is_alive_for_ani()) return false;
  return in_is_critical ? model_->ani_attack2() : model_->ani_attack();
}

bool unit::ani_attack_start_tuto() {
  set_is_tuto_ing(true);
  return model_ && is_alive_for_ani() && model_->ani_attack();
}

bool unit::ani_skill_tuto() {
  if (!model_ || !is_alive_for_ani()) return false;
  set_is_tuto_ing(true);
  return model_->ani_skill();
}

bool unit::ani_using_name(std::string_view in_name, bool in_is_loop, bool in_use_blending,
                          bool in_not_blend_same_ani) {
  return model_ && model_->ani_start(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani);
}

bool unit::ani_resume() { return model_ && model_->resume(); }
bool unit::ani_stop() { return model_ && model_->stop(); }

bool unit::show(bool in_is_use_tween) {
  (void)in_is_use_tween;
  // The object is activated before its animation is resumed, the reverse of hide, which stops the
  // model first.
  game_obj().set_active(true);
  ani_after_show();
  return true;
}

bool unit::ani_after_show() {
  if (!model_) return true;
  model_->resume();
  // A dead unit is shown again in the pose it had and is not put back to idle.
  if (is_alive_for_ani()) model_->ani_idle(true);
  return true;
}

bool unit::hide(bool in_is_use_tween) {
  (void)in_is_use_tween;
  if (model_) model_->stop();
  game_obj().set_active(false);
  return true;
}

// Switches just the model object on; the unit's own object, with its position and health bar, is
// not affected by this or by model_hide.
bool unit::model_show() {
  unit_model_obj* obj = model_obj_.get();
  if (!obj) return false;
  obj->game_obj().set_active(true);
  return true;
}

bool unit::model_hide() {
  unit_model_obj* obj = model_obj_.get();
  if (!obj) return false;
  obj->game_obj().set_active(false);
  return true;
}

bool unit::model_tween_scale(engine::vec3 in_scale, float in_duration) {
  unit_model_obj* obj = model_obj_.get();
  return obj && obj->tween_scale(in_scale, in_duration);
}

bool unit::set_model_color(engine::color in_color) { return model_ && model_->set_color(in_color); }
bool unit::set_model_alpha(float in_value) { return model_ && model_->set_alpha(in_value); }

bool unit::reset_model() {
  if (!model_) return false;
  model_->set_speed(1.0f);
  model_->set_color(WHITE);
  return true;
}

bool unit::reset_model_obj() {
  unit_model_obj* obj = model_obj_.get();
  return obj && obj->reset();
}

bool unit::set_twinkle() {
  if (!model_ || unit_mgr::instance().is_vorun(this)) return false;
  // A hit during a running twinkle does not extend it, so rapid hits cannot hold the unit red.
  if (is_exist_cooltime(cooltime_enum::type::TWINKLE)) return false;
  // The end of this timer is what turns the model white again, through onCooltimeEnd and
  // reset_twinkle. If the timer cannot be added, the model is not coloured at all, as nothing
  // would turn it back.
  if (add_cooltime(cooltime_enum::type::TWINKLE, 0.07f, false, true, false, false, true) < 0) return false;
  return model_->set_color(RED);
}

bool unit::reset_twinkle() { return model_ && model_->set_color(WHITE); }

// Looks the renderer up on the model object at each call and gives null if either is missing;
// color() then answers WHITE and set_color does nothing.
engine::material* unit::material() const {
  unit_model_obj* obj = model_obj_.get();
  engine::renderer* r = obj ? obj->game_obj().get_component<engine::renderer>() : nullptr;
  return r ? &r->material() : nullptr;
}

engine::color unit::color() const {
  const engine::material* m = material();
  return m ? m->get_color() : WHITE;
}

void unit::set_color(engine::color in_color) {
  if (engine::material* m = material()) m->set_color(in_color);
}

bool unit::set_shader(std::shared_ptr<const engine::shader> in_shader) {
  engine::material* m = in_shader ? material() : nullptr;
  if (!m) return false;
  m->set_shader(std::move(in_shader));
  return true;
}

bool unit::set_sorting_order(int in_value) {
  if (!model_) return false;
  model_->set_sorting_order(in_value);
  return true;
}

bool unit::refresh_model_speed() {
  const unit_stat* stats = stat();
  if (!model_ || !brain_ || !stats) return false;
  // A ratio counts double: 0.25 gives 1 + 2 * 0.25 = 1.5. The limits hold a ratio of 1.5 at 3
  // instead of 4, and one of -0.5 at 0.1 instead of 0, so the model neither races nor freezes.
  float speed = std::clamp(1.0f + 2.0f * stats->get_buff_ratio_total_normal(stat_enum::index::ATTACK_SPEED), 0.1f, 3.0f);
  // For a hero the ratio is ignored: the speed is 6 in berserker mode and 2 otherwise, so it has
  // to be refreshed whenever the mode changes.
  if (unit_type() == unit_enum::unit_type::HERO) speed = is_berserker_mode() ? 6.0f : 2.0f;
  return model_->set_speed(speed);
}

bool unit::name_set(const std::string& in_name) {
  game_obj().set_name(in_name);
  // The abilities and the stats are given the name as well, so a rename has to go through this
  // method to keep all three alike.
  if (ns_ability::ability_container* abilities = ability_data()) abilities->set_unit_name(in_name);
  if (unit_stat* stats = stat()) stats->set_unit_name(in_name);
  return true;
}

bool unit::has_appear_ani() const { return model_ && model_->has_ani(unit_model_rig::ANI_APPEAR); }
bool unit::is_hurt_ani_ing() const { return model_ && model_->is_hurt_ani_ing(); }
bool unit::is_skill_ani_ing() const { return model_ && model_->is_skill_ani_ing(); }
bool unit::is_attack_ani_ing() const { return model_ && model_->is_attack_ani_ing(); }
bool unit::is_normal_ani_ing() const { return model_ && model_->is_normal_ani_ing(); }

void unit::onAniEnd(const std::string& in_ani_name) {
  // Returns a unit from its drop animation to idle, without blending. The ends of other animations
  // pass through here without effect, as they have events of their own.
  if (in_ani_name == unit_model_rig::ANI_DROP && model_ && is_alive_for_ani()) model_->ani_idle(false);
}

}  // namespace ns_unit
