/*
 * Applies the buff of a skill effect to a unit. do_buff looks up the buff's row and the main unit,
 * check_enable tests life, duration and probability, a cooltime entry is opened for buffs that
 * have a cooltime kind, and do_buff_internal carries out the effect itself. The id of that entry
 * ties the steps together: damage over time and stat changes are filed under it, so it has to
 * exist before them. The class keeps no state of a buff; that lives in the target and the
 * managers.
 */
#include "src/model/battle/rules/buff/util_buff.h"

#include <algorithm>

#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/objects/converter_cooltime_buff_mgr.h"
#include "src/model/battle/objects/cooltime/cooltime_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/util_unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

namespace {

using buff_index = ns_buff::buff_enum::index;
using cooltime_type = ns_cooltime::cooltime_enum::type;
using team_type = ns_team::team_enum::team_type;

// NONE means that the buff has no timed entry, a case the code below tests in several places.
cooltime_type cooltime_of(buff_index in_buff_index) {
  return converter_cooltime_buff_mgr::instance().get_cooltime_type(in_buff_index);
}

}  // namespace

util_buff& util_buff::instance() {
  static util_buff util;
  return util;
}

bool util_buff::do_buff(unit* in_unit, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect) const {
  if (!in_effect || !in_unit || in_unit->is_dead()) return false;
  const buff_index index = in_effect->buff_index();
  const std::shared_ptr<ns_buff::buff_data> row = ns_buff::buff_mgr::instance().get_data(index);
  if (!row) return false;
  // From here on the main unit takes the buff. It need not be in_unit, so check_enable tests it
  // again for null and death.
  unit* target = util_unit::instance().get_main_unit(in_unit);
  has_immunity(target, index);
  // Has to come before the cooltime entry: the probability roll in it may refuse the buff, and a
  // refused buff must leave neither entry nor display behind.
  if (!check_enable(target, in_effect, row.get())) return false;

  const cooltime_type kind = cooltime_of(index);
  // Negative means no entry; stat_buff reads the value the same way.
  int cooltime_id = -1;
  if (kind != cooltime_type::NONE) {
    const bool is_unique = ns_cooltime::cooltime_mgr::instance().is_cooltime_unique_type(kind);
    const bool is_dps = ns_buff::buff_mgr::instance().is_dps_attack(index);
    cooltime_id = target->add_cooltime(kind, in_effect->duration(), true, is_unique, is_dps, false, false);
    // Without its entry the buff ends here, before anything is shown or changed on the target.
    if (cooltime_id < 0) return false;
    if (row->show_pos() != logic::enums::ANCHOR_PRESET::NONE) target->buff_show(index, in_effect->ratio());
  }
  // A buff that has to last needs both a cooltime kind and a duration above 0; without them it
  // would run with no timed entry.
  if (ns_buff::buff_mgr::instance().is_duration_need(index) &&
      (kind == cooltime_type::NONE || !(in_effect->duration() > 0.0f))) {
    return false;
  }
  return do_buff_internal(target, in_from_unit, in_effect, cooltime_id, row.get());
}

bool util_buff::check_enable(unit* in_target, const ns_skill::skill_effect_data* in_effect,
                             const ns_buff::buff_data* in_buff_data) const {
  if (!in_effect || !in_buff_data || !in_target || in_target->is_dead()) return false;
  // The minimum applies only to buffs with a cooltime kind, so others may come with a duration of
  // 0. The negated comparison also refuses a NaN duration.
  if (cooltime_of(in_effect->buff_index()) != cooltime_type::NONE && !(in_effect->duration() >= DURATION_MIN)) {
    return false;
  }
  return check_enable_prob(in_target, in_buff_data, in_effect->probability());
}

bool util_buff::check_enable_prob(unit* in_target, const ns_buff::buff_data* in_buff_data, float in_probability) const {
  (void)in_buff_data;
  // A probability of 0, below 0 or NaN is refused without a roll, as is a unit without stats or
  // abilities.
  if (!(in_probability > 0.0f) || !in_target || !in_target->stat() || !in_target->ability_data()) return false;
  return util_mgr::instance().is_random_prob_ok(in_probability);
}

// POISON, BLEEDING, PUMPKIN_BLOOD: the damage-over-time record under the entry id (its ticks
// hurt); SHOCK: the same, then stunned; TIME_STOP, STUN: stunned; DAZZLE: dazzled; FLAT:
// flattened; DAZZLE_ATTACK: the target dropped; the stat buffs through stat_buff; HEAL; BERSERKER:
// the mode for the effect's duration; WIND_PRESSURE: the push. SHIELD and the rest do nothing more.
bool util_buff::do_buff_internal(unit* in_target, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect,
                                 int in_cooltime_id, const ns_buff::buff_data* in_buff_data) const {
  if (!in_buff_data || !in_effect || !in_target) return false;
  const buff_index index = in_effect->buff_index();
  unit_data* record = in_target->data();
  if (index == buff_index::NONE || !record) return false;
  switch (index) {
    case buff_index::POISON:
    case buff_index::BLEEDING:
    case buff_index::PUMPKIN_BLOOD:
      return record->add_hurt_dps_item(in_cooltime_id, in_effect->dps_data());
    case buff_index::SHOCK:
      // The damage record goes first: if it is refused, the target is not stunned either.
      if (!record->add_hurt_dps_item(in_cooltime_id, in_effect->dps_data())) return false;
      return in_target->set_state_stun();
    case buff_index::TIME_STOP:
    case buff_index::STUN:
      return in_target->set_state_stun();
    case buff_index::DAZZLE:
      in_target->set_state_dazzle();
      return true;
    case buff_index::FLAT:
      return in_target->set_state_flat();
    case buff_index::DAZZLE_ATTACK:
      in_target->reset_target();
      return true;
    case buff_index::ATK_SPEED_ADD:
    case buff_index::ATK_ADD:
    case buff_index::DEF_ADD:
    case buff_index::SLOW:
    case buff_index::RESISTANCE_ALL_ADD:
      // Hands on the entry do_buff has opened, so that stat_buff does not open a second one for
      // the same buff.
      return stat_buff(in_target, in_from_unit, index, in_effect->ratio(), in_effect->duration(), in_cooltime_id);
    case buff_index::HEAL:
      return heal(in_target, nullptr, in_effect);
    case buff_index::BERSERKER:
      return util_ability_use::instance().berserker_start(in_target, in_from_unit, 1.0f, in_effect->duration(), true);
    case buff_index::WIND_PRESSURE:
      // For this buff the effect's ratio is a distance along x, not a factor.
      knock_back(in_target, in_from_unit, in_effect->ratio());
      return true;
    default:
      return false;
  }
}

bool util_buff::stat_buff(unit* in_unit, unit* in_from_unit, buff_index in_buff_index, float in_ratio,
                          float in_duration, int in_cooltime_id) const {
  if (in_buff_index == buff_index::NONE || !in_unit || !in_unit->stat()) return false;
  int id = in_cooltime_id;
  // A caller without an entry gets one made here. The stat changes below are filed under the id,
  // so a buff without a cooltime kind or with a refused entry changes nothing.
  if (id < 0) {
    const cooltime_type kind = cooltime_of(in_buff_index);
    if (kind == cooltime_type::NONE) return false;
    id = in_unit->add_cooltime(kind, in_duration, true, false, false, false, false);
    if (id < 0) return false;
  }
  // The maker is passed on as team and id instead of a pointer; without a maker these are NONE and
  // -1.
  const team_type maker_team = in_from_unit ? in_from_unit->team() : team_type::NONE;
  const int maker_id = in_from_unit ? in_from_unit->id() : -1;
  constexpr stat_enum::buff_type etc = stat_enum::buff_type::ETC;
  unit_stat* stat = in_unit->stat();
  switch (in_buff_index) {
    case buff_index::ATK_SPEED_ADD:
      stat->buff_attack_speed(in_ratio, id, etc, maker_team, maker_id);
      // Comes after the stat change, so that the model's speed is refreshed from the new value.
      in_unit->refresh_model_speed();
      return true;
    case buff_index::ATK_ADD:
      stat->buff_attack(in_ratio, id, etc, maker_team, maker_id);
      return true;
    case buff_index::SLOW:
      // Slowing comes in as a positive ratio and is negated here: 0.3 is passed as -0.3 to both
      // the attack and the move speed, under the same id.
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

bool util_buff::heal(unit* in_target, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect) const {
  (void)in_from_unit;
  if (!in_effect || !in_target || in_target->is_dead() || !in_target->data() || !(in_effect->ratio() > 0.0f)) {
    return false;
  }
  const lib_infinity_number::infinity_number* max_hp = in_target->max_hp();
  if (!max_hp) return false;
  // Heals a share of the maximum, not of what is missing: a maximum of 1000 and a ratio of 0.2
  // give 200. The copy keeps the unit's maximum itself unchanged.
  lib_infinity_number::infinity_number amount(*max_hp);
  amount.multiply(in_effect->ratio(), true);
  // The gauge and the number on screen follow only when the unit has taken the healing.
  if (!in_target->add_hp(&amount)) return false;
  in_target->refresh_hp_gauge();
  ns_effect::effect_mgr::instance().dispatch_make_damage_string(in_target, unit_enum::damage_type::HEAL,
                                                                amount.ToString(false));
  return true;
}

bool util_buff::knock_back(unit* in_target, unit* in_from_unit, float in_distance) const {
  if (!(in_distance >= KNOCK_BACK_MIN) || !in_target || !in_target->data()) return false;
  // Only monsters are looked up for whether they may be pushed; units of other types are moved
  // without asking.
  if (in_target->unit_type() == unit_enum::unit_type::MONSTER &&
      !monster::monster_mgr::instance().is_knock_back_enable(
          static_cast<monster::monster_enum::index>(in_target->index()))) {
    return false;
  }
  // The side depends on the maker's team, not on where it stands: from x = 100 a push of 30 leads
  // to 70 for an enemy maker and to 130 for any other or none.
  const bool to_left = in_from_unit && in_from_unit->team() == team_type::ENEMY_TEAM;
  in_target->set_x(in_target->x() + (to_left ? -in_distance : in_distance));
  in_target->set_state_hurt(true);
  return true;
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, buff_index in_buff_index, float in_ratio) const {
  if (!in_unit) return nullptr;
  return make_dps_data(in_unit, in_unit->unit_type(), in_unit->index(), in_unit->stat(), in_buff_index, in_ratio);
}

std::shared_ptr<hurt_dps_data> util_buff::make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type,
                                                        int in_unit_index, const unit_stat* in_unit_stat,
                                                        buff_index in_buff_index, float in_ratio) const {
  // The stats are only tested for presence here; the attack value itself comes from unit_mgr.
  if (!in_unit_stat || !ns_buff::buff_mgr::instance().is_dps_attack(in_buff_index)) return nullptr;
  const std::shared_ptr<lib_infinity_number::infinity_number> attack = unit_mgr::instance().get_hero_attack(in_unit);
  // A ratio of 0 or less counts as unset and becomes 1.0, the full attack; the result is then cut
  // at DPS_RATIO_MAX.
  const float ratio = std::clamp(in_ratio > 0.0f ? in_ratio : 1.0f, 0.0f, DPS_RATIO_MAX);
  return std::make_shared<hurt_dps_data>(attack.get(), ratio, in_buff_index, in_unit_type, in_unit_index, in_unit);
}

// The same rule as in knock_back, and the two have to stay in step. They differ without a unit:
// NONE here, a push to the right there.
unit_enum::dir util_buff::get_knock_back_from_unit_dir(const unit* in_unit) const {
  if (!in_unit) return unit_enum::dir::NONE;
  return in_unit->team() == team_type::ENEMY_TEAM ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
}

}  // namespace ns_unit
