// ns_unit::unit_skill_make_game_obj: the base of the slots that summon game objects of one row into the
// owner's side (its game obj list). The kinds build the records and make the units.
#pragma once

#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/rules/skill/unit_skill_make_obj.h"

namespace ns_unit {

class unit_skill_make_game_obj : public unit_skill_make_obj {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_make_game_obj";

  ns_unit::game_obj::game_obj_enum::index game_obj_index() const { return game_obj_index_; }
  int unit_index() const override { return static_cast<int>(game_obj_index_); }
  // The owner's side's list; none without owner or outside battle.
  unit_list_abstract* unit_list() const override { return owner_side_list(unit_enum::unit_type::GAME_OBJ); }

 protected:
  unit_skill_make_game_obj(unit* in_owner, ns_skill::skill_enum::index in_skill_index, ns_unit::game_obj::game_obj_enum::index in_game_obj_index,
                      int in_max_count, int in_max_count_one_time, bool in_need_delay)
      : unit_skill_make_obj(in_owner, in_skill_index, in_max_count, in_max_count_one_time, in_need_delay),
        game_obj_index_(in_game_obj_index) {}

 private:
  ns_unit::game_obj::game_obj_enum::index game_obj_index_;
};

}  // namespace ns_unit
