/*
 * Turns an ability into buff effects on units. With a given target the effect is made and applied
 * at once; otherwise the longest use_buff overload picks the action and side from the ability's
 * kind, searches for targets and builds one effect for all of them. A single target is buffed
 * straight away, while several are spread over frames by DO_BUFF timers whose argument lists
 * onUseBuff unpacks. Both paths end in util_buff's do_buff.
 */
#include "src/model/battle/rules/ability/util_ability_use_buff.h"

#include <any>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/converter_ability_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/buff/util_buff.h"
#include "src/model/battle/rules/skill/util_skill_target.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/timer.h"

namespace ns_unit {

namespace {

using action_type = ns_skill::skill_enum::action_type;
using kind = ns_ability::ability_enum::type;
using team_type = ns_team::team_enum::team_type;

// The skill action and the side (relative to the user) a kind's buff goes to; false for a kind
// that lays no buff.
bool get_buff_target(kind in_kind, action_type& out_action, team_type& out_team) {
  // STAT is treated as BUFF, and ATTACK differs from DEBUFF only in its action. A refused kind
  // leaves both outputs untouched.
  switch (in_kind) {
    case kind::BUFF:
    case kind::STAT:
      out_action = action_type::BUFF;
      out_team = team_type::MY_TEAM;
      return true;
    case kind::DEBUFF:
      out_action = action_type::DEBUFF;
      out_team = team_type::ENEMY_TEAM;
      return true;
    case kind::ATTACK:
      out_action = action_type::ATTACK;
      out_team = team_type::ENEMY_TEAM;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool util_ability_use_buff::use_buff(unit* in_src, unit* in_target,
                                     const ns_ability::ability_stat_data* in_ability_stat_data) const {
  // Both units must be alive at the call. The caller has already chosen the target, so neither the
  // ability's kind nor its side is checked on this path.
  if (!in_src || !in_ability_stat_data || !in_target || in_src->is_dead() || in_target->is_dead()) return false;
  const auto effect =
      ns_skill_obj::skill_obj_mgr::instance().make_skill_effect_data_using_ability_buff(in_src, in_ability_stat_data);
  if (!effect) return false;
  return use_buff_internal(in_src, in_target, effect.get());
}

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const {
  if (!in_ability_stat_data || !in_unit) return false;
  return use_buff(in_unit, in_ability_stat_data, in_unit->team(), in_unit->stat(), in_unit->ability_data(),
                  in_unit->unit_type(), in_unit->index());
}

bool util_ability_use_buff::use_buff_using_card(const hero::hero_info* in_hero_info,
                                                const ns_ability::ability_stat_data* in_ability_stat_data,
                                                team_type in_team) const {
  if (!in_hero_info || !in_ability_stat_data) return false;
  // A card use has no acting unit: the unit and the ability container go in as null, the stats
  // come from the hero record, and do_buff later gets a null source.
  return use_buff(nullptr, in_ability_stat_data, in_team, in_hero_info->stat(), nullptr, unit_enum::unit_type::HERO,
                  static_cast<int>(in_hero_info->index()));
}

bool util_ability_use_buff::use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                     team_type in_team, const unit_stat* in_unit_stat,
                                     const ns_ability::ability_container* in_ability_data,
                                     unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (!in_ability_stat_data) return false;
  const auto row = ns_ability::ability_mgr::instance().get_data(in_ability_stat_data->index());
  action_type action = action_type::NONE;
  team_type target_team = team_type::NONE;
  // The table checks come first, so an ability of the wrong kind or without a linked buff is
  // refused before any target search.
  if (!row || !get_buff_target(row->type(), action, target_team)) return false;
  if (converter_ability_buff_mgr::instance().get_buff_index(in_ability_stat_data->index()) ==
      ns_buff::buff_enum::index::NONE) {
    return false;
  }
  // The side is passed separately because in_unit may be null here.
  const util_skill_target::result targets =
      util_skill_target::instance().find_target(in_team, in_unit, ns_skill::skill_enum::index::NONE, action,
                                                in_ability_stat_data->target_type(), target_team, true, -1.0f);
  if (!targets || !in_unit_stat || targets->empty()) return false;
  // The exact type matters: it is stored in a std::any below and onUseBuff casts back to this very
  // shared_ptr type. With a const element type the cast would give null and the buff would be
  // dropped.
  const std::shared_ptr<ns_skill::skill_effect_data> effect =
      ns_skill_obj::skill_obj_mgr::instance().make_skill_effect_data_using_ability_buff(
          in_ability_stat_data, in_unit_stat, in_ability_data, in_unit_type, in_unit_index, in_unit);
  if (!effect) return false;
  // One target returns do_buff's own answer; for several, the true at the end says only that the
  // timers were started.
  if (targets->size() == 1) return use_buff_internal(in_unit, targets->front(), effect.get());
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  for (std::size_t i = 0; i < targets->size(); ++i) {
    unit* target = (*targets)[i];
    if (!target) return false;
    // Each timer needs its own list because the target differs, while the effect is shared and
    // lives until the last holder lets it go.
    auto list = std::make_shared<std::vector<std::any>>();
    // The order target, source, effect is fixed by the indices onUseBuff reads.
    list->emplace_back(engine::ref<unit>(target));
    list->emplace_back(engine::ref<unit>(in_unit));
    list->emplace_back(effect);
    timer->start(ns_timer::timer_enum::type::DO_BUFF, get_delay_frame(static_cast<int>(i)), &onUseBuff, list, false);
  }
  return true;
}

bool util_ability_use_buff::use_buff_internal(unit* in_src, unit* in_target,
                                              const ns_skill::skill_effect_data* in_effect) const {
  return util_buff::instance().do_buff(in_target, in_src, in_effect);
}

int util_ability_use_buff::get_delay_frame(int in_position) {
  if (in_position <= 0) return 0;
  // Division rounded up. With N targets per frame, position 0 gives 0, positions 1 to N give 1 and
  // position N + 1 gives 2, so the first target goes alone and each later frame takes up to N.
  return (in_position + TARGET_COUNT_PER_FRAME - 1) / TARGET_COUNT_PER_FRAME;
}

void util_ability_use_buff::onUseBuff(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() <= 2) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, which the
  // check below relies on.
  const auto* target = std::any_cast<engine::ref<unit>>(&(*in_obj_list)[0]);
  const auto* src = std::any_cast<engine::ref<unit>>(&(*in_obj_list)[1]);
  const auto* effect = std::any_cast<std::shared_ptr<ns_skill::skill_effect_data>>(&(*in_obj_list)[2]);
  if (!target || !effect) return;
  // The units are taken from their refs when the timer fires, not when the targets were found. A
  // source is optional, a target entry and an effect entry are not.
  util_buff::instance().do_buff(target->get(), src ? src->get() : nullptr, effect->get());
}

}  // namespace ns_unit
