// ns_unit::util_skill_target: chooses the targets of a skill: the side (relative to the user's),
// the candidates by action (attackable units for attacks, living non-soldiers otherwise), then
// the selection by target kind, with an optional splash radius around a single target. Holds
// the four single-target choosers; otherwise stateless. Shared, made on first use.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/skill/util_skill_target_attack.h"
#include "src/model/battle/rules/skill/util_skill_target_buff.h"
#include "src/model/battle/rules/skill/util_skill_target_debuff.h"
#include "src/model/battle/rules/skill/util_skill_target_heal.h"
#include "src/services/game/team_enum.h"

namespace ns_team {
class util_team_abstract;
}  // namespace ns_team

namespace ns_unit {

class unit;
class unit_skill_target_data;

class util_skill_target {
 public:
  static constexpr const char* TAG = "ns_unit.util_skill_target";
  using unit_list = std::vector<unit*>;
  using result = std::optional<unit_list>;
  using team_type = ns_team::team_enum::team_type;
  using skill_index = ns_skill::skill_enum::index;
  using action_type = ns_skill::skill_enum::action_type;
  using target_type = ns_skill::skill_enum::target_type;

  static util_skill_target& instance();

  // The targets of a use of skill k by the source, searching from side in_src_team (the side the
  // source searches from) for target team in_target_team (relative to it); none for SUMMON, no
  // side, no candidates or a target kind without selection.
  result find_target(team_type in_src_team, unit* in_src, skill_index in_skill_index, action_type in_action_type,
                     target_type in_target_type, team_type in_target_team, bool in_is_for_use,
                     float in_range_circle) const;
  // find_target with the source's search side and the row's action and target team.
  result find_target_using_index(skill_index in_skill_index, unit* in_src, target_type in_target_type,
                                 bool in_is_for_use, float in_range_circle) const;
  // The candidates of the search; none without side or candidates.
  result get_target_list(team_type in_src_team, unit* in_src, skill_index in_skill_index, team_type in_target_team,
                         action_type in_action_type, target_type in_target_type, bool in_is_for_use) const;
  result find_target_myself(unit* in_src) const;

  // Selections over a search record; each keeps the candidates' order and answers none for no
  // record or no candidates.
  result find_target_units(const unit_skill_target_data* in_data) const;
  result find_target_all(const unit_skill_target_data* in_data, const unit* in_except) const;
  // Bosses are left out.
  result find_target_all_except_boss(const unit_skill_target_data* in_data) const;
  result find_target_one(const unit_skill_target_data* in_data) const;
  result find_target_one_normal(const unit_skill_target_data* in_data, const unit_list* in_new_list) const;
  result find_target_one_attack(const unit_skill_target_data* in_data, const unit_list* in_new_list) const;
  result find_target_one_heal(const unit_skill_target_data* in_data, const unit_list* in_new_list) const;
  result find_target_one_buff(const unit_skill_target_data* in_data, const unit_list* in_new_list) const;
  result find_target_one_debuff(const unit_skill_target_data* in_data, const unit_list* in_new_list) const;
  result find_target_units_using_count(const unit_skill_target_data* in_data, int in_count) const;
  result find_target_unit_except_summon(const unit_skill_target_data* in_data) const;
  // The unit, then every other candidate within the record's radius of it (when above 0).
  result find_target_using_range_circle(unit* in_unit, const unit_skill_target_data* in_data) const;

  // The record's unit type, sub type and range type filters, then the action test.
  bool is_enable_target(const unit* in_unit, const unit_skill_target_data* in_data) const;
  // Attacks need a unit with abilities that can be hit; every other action takes anyone.
  bool is_enable_target_using_action_type(const unit* in_unit, const unit_skill_target_data* in_data) const;
  bool is_proper_unit_sub_type(const unit* in_unit, int in_unit_sub_type, int in_unit_type) const;
  bool check_is_monster_big_kind(const unit* in_unit) const {
    (void)in_unit;
    return false;
  }
  // The side of target team in_target_team relative to a source of side in_src_team.
  ns_team::util_team_abstract* get_target_util_team(team_type in_src_team, team_type in_target_team) const;

 private:
  util_skill_target() = default;

  result find_target_one_using(const util_skill_target_type& in_chooser, const unit_skill_target_data* in_data,
                               const unit_list* in_new_list) const;

  util_skill_target_attack util_attack_;
  util_skill_target_heal util_heal_;
  util_skill_target_buff util_buff_;
  util_skill_target_debuff util_debuff_;
};

}  // namespace ns_unit
