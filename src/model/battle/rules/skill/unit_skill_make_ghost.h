// ns_unit::unit_skill_make_ghost: the slot of MAKE_GHOST, which would summon two black copies of
// a unit (at most two alive) in front of its owner. The game-object records it asks for are not
// built, so it summons nothing: make_obj makes no unit.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_make_game_obj.h"

namespace ns_unit {

class unit_skill_make_ghost : public unit_skill_make_game_obj {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_make_ghost";
  static constexpr int MAX_COUNT = 2;
  static constexpr int MAX_COUNT_ONE_TIME = 2;

  unit_skill_make_ghost(unit* in_owner, bool in_need_delay)
      : unit_skill_make_game_obj(in_owner, ns_skill::skill_enum::index::MAKE_GHOST,
                                 ns_unit::game_obj::game_obj_enum::index::GHOST, MAX_COUNT, MAX_COUNT_ONE_TIME,
                                 in_need_delay) {}

  // Always usable.
  bool is_enable_use() const override { return true; }
  // In front of the owner.
  float new_pos_x() const override;
  // The game-object facade's ghost record for the owner (live for the owner's skill entry's
  // duration); none without that entry.
  std::shared_ptr<unit_make_data> make_data(const obj_list& in_additional_info_list) override;
  // Makes no unit: false.
  bool make_obj() override { return false; }
  obj_list make_additional_info_list() const { return nullptr; }
  float def_buff_ratio() const { return def_buff_ratio_; }

 private:
  float def_buff_ratio_ = 0.0f;
};

}  // namespace ns_unit
