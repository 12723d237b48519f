/*
 * Validates ability rows and ability records, with true meaning invalid throughout. The table
 * check walks the rows and tests how twins refer to their base rows. The record check tests the
 * numbers first and then passes the index, target and cooldown to the kind check, which compares
 * the ability's type with its target.
 */
#include "src/model/battle/rules/ability/util_exception.h"

#include "src/model/battle/objects/converter_ability_skill_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"

namespace ns_ability {

namespace {

using target_type = ns_skill::skill_enum::target_type;
using team_type = ns_team::team_enum::team_type;

// A base index other than NONE marks a twin. Either property alone is enough here.
bool is_twin_or_team_wide(const ability_data& in_row) {
  return in_row.is_global_buff_without_global_index() || in_row.base_index() != ability_enum::index::NONE;
}

}  // namespace

bool util_exception::check_exception_after_load() const {
  const local_data& table = local_data::instance();
  const std::vector<int>* keys = table.index_list();
  // Without a key list there is nothing to test, which counts as valid.
  if (!keys) return false;
  bool failed = false;
  // The check stands left of || so that it runs for every row; the other way round, the first
  // failure would skip the rest.
  for (int key : *keys) failed = check_exception(table.get_data_using_index(key).get()) || failed;
  return failed;
}

bool util_exception::check_exception(const ability_data* in_row) const {
  if (!in_row || in_row->is_global_buff_without_global_index() || in_row->base_index() == ability_enum::index::NONE)
    return false;
  const auto base = ability_mgr::instance().get_data(in_row->base_index());
  // A base that is missing or is itself a twin fails. If A names B and B names C, A is invalid,
  // while B passes when C is plain.
  return !base || is_twin_or_team_wide(*base);
}

bool util_exception::check_exception(const ability_stat_data* in_data,
                                     ns_skill::skill_enum::index in_skill_index) const {
  // A missing record is invalid, whereas the row overload accepts a missing row.
  if (!in_data) return true;
  // Written as a negated comparison so that NaN fails too; the probability test below does the
  // same.
  if (!(in_data->ratio() > 0.0f)) return true;
  if (!(in_data->probability() > 0.0f) || in_data->probability() > 1.0f) return true;
  // A negative cooldown skips the duration test.
  if (in_data->cooltime() >= 0.0f && in_data->duration() > in_data->cooltime() &&
      !ability_mgr::instance().is_use_once(in_data->index()))
    return true;
  // Reached only with valid numbers. With a cooldown of 10, a duration of 12 gets here only for a
  // use-once ability.
  return check_exception(in_data->index(), in_data->target_type(), in_skill_index, in_data->cooltime());
}

bool util_exception::check_exception(ability_enum::index in_ability_index, target_type in_target_type,
                                     ns_skill::skill_enum::index in_skill_index, float in_cooltime) const {
  const ability_mgr& abilities = ability_mgr::instance();
  const auto row = abilities.get_data(in_ability_index);
  if (in_target_type == target_type::NONE || !row) return true;
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  // An attack skill needs a cooldown of at least 1 unless it fires after an attack: 0.5 fails and
  // 1.0 passes. A negative cooldown fails here as well, although it skips the duration test.
  if (row->type() == ability_enum::type::SKILL) {
    const auto skill = skills.get_data(converter_ability_skill_mgr::instance().get_skill_index(in_ability_index));
    if (!skill) return true;
    if (skill->action_type() == ns_skill::skill_enum::action_type::ATTACK && in_cooltime < 1.0f &&
        !abilities.is_after_atk(in_ability_index))
      return true;
  }
  const team_type team = abilities.get_target_team(row.get(), in_skill_index);
  // From here on each line rejects one mismatch of kind and target, and the last line's result is
  // the answer for what remains.
  if (is_twin_or_team_wide(*row) && !skills.is_target_type_global(in_target_type)) return true;
  if (in_target_type == target_type::MYSELF && team == team_type::ENEMY_TEAM) return true;
  if (row->type() == ability_enum::type::TEAM && !skills.is_target_type_team(in_target_type)) return true;
  if (row->type() == ability_enum::type::ATTACK && in_target_type == target_type::MYSELF) return true;
  return row->sub_type() == ability_enum::sub_type::ONLY_TYPE && in_target_type != target_type::MYSELF;
}

}  // namespace ns_ability
