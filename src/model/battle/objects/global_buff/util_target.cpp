/*
 * Turns a skill target kind into a target for one side by trying the narrowest reading first: a
 * single hero, then a single soldier, then the team and whole-kind cases of the switch. The first
 * match returns, and fields it does not set keep their "any" defaults.
 */
#include "src/model/battle/objects/global_buff/util_target.h"

#include "src/model/battle/objects/converter_skill_target_type_hero_mgr.h"
#include "src/model/battle/objects/converter_skill_target_type_soldier_mgr.h"

namespace ns_global_buff {

std::shared_ptr<global_buff_target_data> util_target::make_target_data(ns_skill::skill_enum::target_type in_target_type,
                                                                       ns_team::team_enum::team_type in_target_team,
                                                                       bool in_is_return_null_if_default) const {
  using target = ns_skill::skill_enum::target_type;
  using unit_type = ns_unit::unit_enum::unit_type;
  if (in_target_team == ns_team::team_enum::team_type::NONE || in_target_type == target::NONE ||
      in_target_type == target::MYSELF) {
    return nullptr;
  }
  auto data = std::make_shared<global_buff_target_data>(in_target_team);
  const auto hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_target_type);
  if (hero != ns_unit::hero::hero_enum::index::NONE) {
    data->set_unit_type(unit_type::HERO);
    data->set_unit_index(static_cast<int>(hero));
    return data;
  }
  const auto soldier = converter_skill_target_type_soldier_mgr::instance().get_soldier_index(in_target_type);
  if (soldier != ns_unit::soldier::soldier_enum::index::NONE) {
    data->set_unit_type(unit_type::SOLDIER);
    data->set_unit_index(static_cast<int>(soldier));
    return data;
  }
  // The side is in_target_team in each case and only the index tells the two team kinds apart:
  // TEAM_ENEMY asked for MY_TEAM gives side MY_TEAM, kind TEAM, index 1.
  switch (in_target_type) {
    case target::TEAM_MY:
      data->set_unit_type(unit_type::TEAM);
      data->set_unit_index(0);
      return data;
    case target::TEAM_ENEMY:
      data->set_unit_type(unit_type::TEAM);
      data->set_unit_index(1);
      return data;
    // The index stays -1, so this reaches any hero, unlike the single-hero branch above.
    case target::HERO:
      data->set_unit_type(unit_type::HERO);
      return data;
    case target::SOLDIER:
      data->set_unit_type(unit_type::SOLDIER);
      return data;
    default:
      return in_is_return_null_if_default ? nullptr : data;
  }
}

}  // namespace ns_global_buff
