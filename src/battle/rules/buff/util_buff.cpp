/*
 * Turns one skill effect into a change on a unit in stages: find the main unit, check and roll,
 * start the cooldown entry, then run the buff's action. The entry's id ties the stages together,
 * because damage records and stat changes are filed under it, so the entry must exist before the
 * action runs. An entry that has started is not taken back here when the action answers false. A
 * false from do_buff therefore does not prove that the unit is unchanged.
 */
#include "src/battle/rules/buff/util_buff.h"

#include <algorithm>

#include "src/battle/objects/buff/buff_mgr.h"
#include "src/battle/objects/converter_cooltime_buff_mgr.h"
#include "src/battle/objects/cooltime/cooltime_mgr.h"
#include "src/battle/objects/effect/effect_mgr.h"
#include "src/battle/objects/skill/skill_effect_data.h"
#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/unit/monster/monster_mgr.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/unit_data.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/battle/unit/util_unit.h"
#include "src/core/util_infinity_number.h"
#include "src/core/util_mgr.h"

namespace ns_unit {

namespace {

using buff_index = ns_buff::buff_enum::index;
using cooltime_type = ns_cooltime::cooltime_enum::type;

constexpr float MIN_DURATION = 0.1f;
constexpr float MIN_KNOCK_BACK = 0.1f;
constexpr float MAX_DPS_RATIO = 5.0f;

cooltime_type cooltime_of(buff_index in_index) {
  return converter_cooltime_buff_mgr::instance().get_cooltime_type(in_index);
}

}  // namespace

util_buff& util_buff::instance() {
  static util_buff util;
  return util;
}

bool util_buff::do_buff(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect) const {
  if (!in_effect || !in_unit || in_unit->is_dead()) return false;
  // The row is held for the whole call, since the raw pointer handed to the checks and the action
  // comes from it.
  const auto row = ns_buff::buff_mgr::instance().get_data(in_effect->buff_index());
  if (!row) return false;
  // The main unit may differ from the unit passed in, so check_enable tests the target for null
  // and death once more.
  unit* target = util_unit::instance().get_main_unit(in_unit);
  if (!check_enable(target, in_effect, row.get())) return false;
  const cooltime_type kind = cooltime_of(in_effect->buff_index());
  // -1 stands for no entry; stat_buff takes a negative id as the sign to start one itself.
  int cooltime_id = -1;
  if (kind != cooltime_type::NONE) {
    const bool is_unique = ns_cooltime::cooltime_mgr::instance().is_cooltime_unique_type(kind);
    cooltime_id = target->add_cooltime(kind, in_effect->duration(), true, is_unique,
                                       ns_buff::buff_mgr::instance().is_dps_attack(in_effect->buff_index()), false,
                                       false);
    // A refused entry ends the buff here, before its icon shows or its action runs.
    if (cooltime_id < 0) return false;
    if (row->show_pos() != logic::enums::ANCHOR_PRESET::NONE) {
      target->buff_show(in_effect->buff_index(), in_effect->ratio());
    }
  }
  // With a cooldown kind the duration has already passed the minimum in check_enable, so this
  // stops buffs that need a duration but have no kind to time them.
  if (ns_buff::buff_mgr::instance().is_duration_need(in_effect->buff_index()) &&
      (kind == cooltime_type::NONE || in_effect->duration() <= 0.0f)) {
    return false;
  }
  return do_buff_internal(target, in_from, in_effect, cooltime_id, row.get());
}

bool util_buff::check_enable(unit* in_unit, const ns_skill::skill_effect_data* in_effect,
                             const ns_buff::buff_data* in_row) const {
  if (!in_effect || !in_row || !in_unit || in_unit->is_dead()) return false;
  // Only buffs with a cooldown kind are held to the minimum: a duration of 0.05 is refused for
  // them, while an instant buff may carry 0.
  if (cooltime_of(in_effect->buff_index()) != cooltime_type::NONE && in_effect->duration() < MIN_DURATION) {
    return false;
  }
  return check_enable_prob(in_unit, in_row, in_effect->probability());
}

bool util_buff::check_enable_prob(unit* in_unit, const ns_buff::buff_data* in_row, float in_probability) const {
  (void)in_row;
  // Tested before the roll, so a target that cannot take the buff uses up no random draw.
  if (in_probability <= 0.0f || !in_unit || !in_unit->stat() || !in_unit->ability_data()) return false;
  return util_mgr::instance().is_random_prob_ok(in_probability);
}

bool util_buff::do_buff_internal(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect,
                                 int in_cooltime_id, const ns_buff::buff_data* in_row) const {
  if (!in_row || !in_effect || !in_unit || !in_unit->data()) return false;
  const buff_index index = in_effect->buff_index();
  switch (index) {
    case buff_index::POISON:
    case buff_index::BLEEDING:
    case buff_index::PUMPKIN_BLOOD:
      return in_unit->data()->add_hurt_dps_item(in_cooltime_id, in_effect->dps_data());
    case buff_index::SHOCK:
      // The damage record goes first: when it is refused, the unit is not stunned either.
      if (!in_unit->data()->add_hurt_dps_item(in_cooltime_id, in_effect->dps_data())) return false;
      return in_unit->set_state_stun();
    case buff_index::TIME_STOP:
    case buff_index::STUN:
      return in_unit->set_state_stun();
    case buff_index::DAZZLE:
      // The state's own answer is not passed on; a dazzle that gets this far counts as done.
      in_unit->set_state_dazzle();
      return true;
    case buff_index::FLAT:
      return in_unit->set_state_flat();
    case buff_index::DAZZLE_ATTACK:
      in_unit->reset_target();
      return true;
    case buff_index::ATK_SPEED_ADD:
    case buff_index::ATK_ADD:
    case buff_index::DEF_ADD:
    case buff_index::SLOW:
    case buff_index::RESISTANCE_ALL_ADD:
      return stat_buff(in_unit, in_from, index, in_effect->ratio(), in_effect->duration(), in_cooltime_id);
    case buff_index::HEAL:
      return heal(in_unit, nullptr, in_effect);
    case buff_index::WIND_PRESSURE:
      // The push's answer is dropped, so the buff reports true even when knock_back refuses, as
      // for a distance of 0.05 or a monster that cannot be pushed.
      knock_back(in_unit, in_from, in_effect->ratio());
      return true;
    default:
      // Shields work through their cooldown entry alone; berserker form comes with the ability
      // actions; the rest have nothing more to do.
      return false;
  }
}

bool util_buff::stat_buff(unit* in_unit, unit* in_from, buff_index in_buff_index, float in_ratio, float in_duration,
                          int in_cooltime_id) const {
  if (in_buff_index == buff_index::NONE || !in_unit || !in_unit->stat()) return false;
  int id = in_cooltime_id;
  // do_buff passes the id of the entry it started; without one, an entry is started here so that
  // the stat change has an id to be filed under.
  if (id < 0) {
    const cooltime_type kind = cooltime_of(in_buff_index);
    if (kind == cooltime_type::NONE) return false;
    id = in_unit->add_cooltime(kind, in_duration, true, false, false, false, false);
    if (id < 0) return false;
  }
  // A buff without a maker is recorded under team NONE and id -1.
  const auto maker_team = in_from ? in_from->team() : ns_team::team_enum::team_type::NONE;
  const int maker_id = in_from ? in_from->id() : -1;
  const auto etc = stat_enum::buff_type::ETC;
  unit_stat* stat = in_unit->stat();
  switch (in_buff_index) {
    case buff_index::ATK_SPEED_ADD:
      stat->buff_attack_speed(in_ratio, id, etc, maker_team, maker_id);
      // The model's speed is refreshed after the stat has changed, so that it follows the new
      // value.
      in_unit->refresh_model_speed();
      return true;
    case buff_index::ATK_ADD:
      stat->buff_attack(in_ratio, id, etc, maker_team, maker_id);
      return true;
    case buff_index::SLOW:
      // The effect's ratio is positive and the sign is turned here: 0.3 lays -0.3 on attack speed
      // and on move speed, both under the same id.
      stat->buff_attack_speed(-in_ratio, id, etc, maker_team, maker_id);
      stat->buff_move_speed(-in_ratio, id, etc, maker_team, maker_id);
      in_unit->refresh_model_speed();
      return true;
    case buff_index::RESISTANCE_ALL_ADD:
      stat->buff_resistance_all(in_ratio, id, etc, maker_team, maker_id);
      return true;
    default:
      return false;
  }
}

bool util_buff::heal(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect) const {
  (void)in_from;
  if (!in_effect || !in_unit || in_unit->is_dead() || !in_unit->data() || in_effect->ratio() <= 0.0f) return false;
  if (!in_unit->max_hp()) return false;
  // Works on a copy, as multiply changes the number in place and the unit's maximum must stay as
  // it is. A maximum of 1000 with a ratio of 0.2 heals 200.
  lib_infinity_number::infinity_number amount(*in_unit->max_hp());
  amount.multiply(in_effect->ratio(), true);
  // When the unit takes no hit points, neither the gauge nor the heal number is touched.
  if (!in_unit->add_hp(&amount)) return false;
  in_unit->refresh_hp_gauge();
  ns_effect::effect_mgr::instance().dispatch_make_damage_string(
      in_unit, unit_enum::damage_type::HEAL,
                                                                lib_infinity_number::util_infinity_number::instance().str_num(&amount));
  return true;
}

bool util_buff::knock_back(unit* in_unit, unit* in_from, float in_distance) const {
  // Negative distances fall out here too, so the direction comes from the maker's team alone.
  if (in_distance < MIN_KNOCK_BACK || !in_unit || !in_unit->data()) return false;
  // The index is read as a monster index only after the kind is known; other kinds have no such
  // check.
  if (in_unit->unit_type() == unit_enum::unit_type::MONSTER &&
      !monster::monster_mgr::instance().is_knock_back_enable(static_cast<monster::monster_enum::index>(in_unit->index()))) {
    return false;
  }
  // From x 10 with distance 2, a maker of ENEMY_TEAM pushes to 8; any other maker, or none, pushes
  // to 12.
  const bool to_left = in_from && in_from->team() == ns_team::team_enum::team_type::ENEMY_TEAM;
  in_unit->set_x(in_unit->x() + (to_left ? -in_distance : in_distance));
  in_unit->set_state_hurt(true);
  return true;
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, buff_index in_buff_index,
                                                        float in_ratio) const {
  if (!in_unit) return nullptr;
  // Fills in kind, index and stats from the unit itself, then follows the same path as the longer
  // form.
  return make_dps_data(in_unit, in_unit->unit_type(), in_unit->index(), in_unit->stat(), in_buff_index, in_ratio);
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type,
                                                        int in_unit_index, const unit_stat* in_stat,
                                                        buff_index in_buff_index, float in_ratio) const {
  if (!in_stat || !ns_buff::buff_mgr::instance().is_dps_attack(in_buff_index)) return nullptr;
  const auto attack = unit_mgr::instance().get_hero_attack(in_unit);
  // A ratio of 0 or less means the plain attack: 0 becomes 1, 2.5 stays, and 8 is cut to 5.
  const float ratio = std::clamp(in_ratio > 0.0f ? in_ratio : 1.0f, 0.0f, MAX_DPS_RATIO);
  return std::make_shared<hurt_dps_data>(attack.get(), ratio, in_buff_index, in_unit_type, in_unit_index, in_unit);
}

}  // namespace ns_unit
