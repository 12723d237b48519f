// ns_unit::unit_skill_make_monster: the base of the slots that summon monsters of one row into the
// owner's side (its monster list). The kinds build the records and make the units.
#pragma once

#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/rules/skill/unit_skill_make_obj.h"

namespace ns_unit {

class unit_skill_make_monster : public unit_skill_make_obj {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_make_monster";

  ns_unit::monster::monster_enum::index monster_index() const { return monster_index_; }
  int unit_index() const override { return static_cast<int>(monster_index_); }
  // The owner's side's list; none without owner or outside battle.
  unit_list_abstract* unit_list() const override { return owner_side_list(unit_enum::unit_type::MONSTER); }

 protected:
  unit_skill_make_monster(unit* in_owner, ns_skill::skill_enum::index in_skill_index, ns_unit::monster::monster_enum::index in_monster_index,
                      int in_max_count, int in_max_count_one_time, bool in_need_delay)
      : unit_skill_make_obj(in_owner, in_skill_index, in_max_count, in_max_count_one_time, in_need_delay),
        monster_index_(in_monster_index) {}

 private:
  ns_unit::monster::monster_enum::index monster_index_;
};

}  // namespace ns_unit
