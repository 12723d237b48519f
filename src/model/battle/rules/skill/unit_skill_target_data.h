// ns_unit::unit_skill_target_data: the record of one target search: the skill and its user, the
// candidates, and the filters and settings the search applies (each -1 for "any" until set).
// Made afresh for each search by util_skill_target; lives only during that call.
#pragma once

#include <vector>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {

// A forward declaration is enough, since the record only holds pointers to units and never looks
// inside them.
class unit;

// The record owns its list of candidates but not the units in it, nor the source: these are bare
// pointers that must stay valid for as long as the record is used. A filter left at its default
// lets every candidate through, so a search sets only those it needs.
class unit_skill_target_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_target_data";
  using unit_list = std::vector<unit*>;
  using team_type = ns_team::team_enum::team_type;

  // Takes the list by value and moves it in, so a caller that hands over a temporary or a moved
  // list pays for no copy of the elements.
  unit_skill_target_data(ns_skill::skill_enum::index in_skill_index, unit* in_src, unit_list in_target_list)
      : skill_index_(in_skill_index), src_(in_src), target_list_(std::move(in_target_list)) {}

  ns_skill::skill_enum::index skill_index() const { return skill_index_; }
  unit* src() const { return src_; }
  // The candidates.
  const unit_list& target_list() const { return target_list_; }
  // Replaces the candidates as a whole; references and iterators taken earlier from target_list()
  // must not be used afterwards.
  void set_target_list(unit_list in_value) { target_list_ = std::move(in_value); }
  int target_count() const { return static_cast<int>(target_list_.size()); }
  ns_skill::skill_enum::action_type action_type() const { return action_type_; }
  void set_action_type(ns_skill::skill_enum::action_type in_value) { action_type_ = in_value; }
  unit_enum::unit_type unit_type() const { return unit_type_; }
  void set_unit_type(unit_enum::unit_type in_value) { unit_type_ = in_value; }
  // Compared with the sub type that unit_mgr reports for a candidate; -1 skips the comparison.
  int unit_sub_type() const { return unit_sub_type_; }
  void set_unit_sub_type(int in_value) { unit_sub_type_ = in_value; }
  unit_enum::range_type range_type() const { return range_type_; }
  void set_range_type(unit_enum::range_type in_value) { range_type_ = in_value; }
  ns_skill::skill_enum::target_side target_side() const { return target_side_; }
  void set_target_side(ns_skill::skill_enum::target_side in_value) { target_side_ = in_value; }
  bool is_src_monster_big_kind() const { return is_src_monster_big_kind_; }
  void set_is_src_monster_big_kind(bool in_value) { is_src_monster_big_kind_ = in_value; }
  // The splash radius around a single target; 0 or less for none.
  float range_circle() const { return range_circle_; }
  void set_range_circle(float in_value) { range_circle_ = in_value; }
  team_type src_team() const { return src_team_; }
  void set_src_team(team_type in_value) { src_team_ = in_value; }
  // The target side relative to the source's.
  team_type target_team() const { return target_team_; }
  void set_target_team(team_type in_value) { target_team_ = in_value; }
  ns_skill::skill_enum::target_type target_type() const { return target_type_; }
  void set_target_type(ns_skill::skill_enum::target_type in_value) { target_type_ = in_value; }

 private:
  ns_skill::skill_enum::index skill_index_;
  unit* src_;
  unit_list target_list_;
  ns_skill::skill_enum::action_type action_type_ = ns_skill::skill_enum::action_type::NONE;
  // NONE switches the type test in util_skill_target::is_enable_target off.
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_sub_type_ = -1;
  // NONE accepts units of every range type, in the same way as unit_type_.
  unit_enum::range_type range_type_ = unit_enum::range_type::NONE;
  ns_skill::skill_enum::target_side target_side_ = ns_skill::skill_enum::target_side::NONE;
  bool is_src_monster_big_kind_ = false;
  // Negative by default, so a record whose radius was never set gives a single target without
  // splash.
  float range_circle_ = -1.0f;
  team_type src_team_ = team_type::NONE;
  team_type target_team_ = team_type::NONE;
  ns_skill::skill_enum::target_type target_type_ = ns_skill::skill_enum::target_type::NONE;
};

}  // namespace ns_unit
