// ns_unit::util_ability_use_make: the part of the ability actions that summons monsters or game
// objects for a maker. The count rule keeps at most the maximum of the maker's summons of one row
// made by ability (a use that makes the whole maximum replaces the earlier ones); each summon's
// record comes from the monster or game-object manager, and a record made is turned into a unit
// by its side's container through the side's list, placed beside the maker. No ability of the
// game links to this part (use_make answers false). Owned by util_ability_use; main thread only.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/enums.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability

namespace ns_unit {

class unit_list_abstract;
class unit_stat;

class util_ability_use_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_make";
  using team_type = ns_team::team_enum::team_type;

  // Nothing is made: false.
  bool use_make() const { return false; }

  // Summons in_count monsters of that row for the maker into in_team's monster list. False for a
  // count or maximum of 0 or less, no record or stats, NONE, an ability that may not fire, no such
  // side or list, or when the maker already has the maximum of them alive (unless this use makes
  // the whole maximum: the earlier ones are removed first). True once the records were asked,
  // whether or not one was made.
  bool make_monster(const ns_ability::ability_stat_data* in_ability_stat_data, const unit_stat* in_unit_stat,
                    const ns_ability::ability_container* in_ability_data, int in_maker_id,
                    monster::monster_enum::index in_monster_index, team_type in_team, float in_right, float in_left,
                    float in_y, std::int64_t in_lv, int in_count, int in_max_count, bool in_is_appear_forward,
                    const obj_list& in_additional_info_list) const;
  // The same for game objects of that row, with the maker's further levels.
  bool make_game_obj(const ns_ability::ability_stat_data* in_ability_stat_data, const unit_stat* in_unit_stat,
                     const ns_ability::ability_container* in_ability_data, int in_maker_id,
                     game_obj::game_obj_enum::index in_game_obj_index, team_type in_team, float in_right, float in_left,
                     float in_y, std::int64_t in_lv, std::int64_t in_awakening_lv, std::int64_t in_transcendence_lv,
                     int in_star, int in_count, int in_max_count, bool in_is_appear_forward,
                     const obj_list& in_additional_info_list) const;

  // Where a side's summons appear: 0.2 beyond the maker's front edge (MY_TEAM faces right), or
  // beyond its back edge without in_is_appear_forward.
  static float appear_x(team_type in_team, float in_right, float in_left, bool in_is_appear_forward);

  // [unit list, make record, x, y]: the list's side makes the unit through that list and puts it
  // at (x, y). Ignored for a shorter list, a missing list or record, a record of another kind or
  // side than the list, or a list its side no longer holds.
  static void onMakeUnit(const obj_list& in_obj_list);

 private:
  // The shared part of both summons up to the records: the count rule on in_list. The side's list
  // of in_unit_type, or none when the use is refused.
  unit_list_abstract* check_count(const ns_ability::ability_stat_data* in_ability_stat_data,
                                  const unit_stat* in_unit_stat, int in_maker_id, int in_unit_index,
                                  unit_enum::unit_type in_unit_type, team_type in_team, int in_count,
                                  int in_max_count) const;
  // The side's list of that kind; none without the side or list.
  static unit_list_abstract* side_list(team_type in_team, unit_enum::unit_type in_unit_type);
  // Hands each record the manager builds to onMakeUnit, at appear_x and spread around the middle
  // of the lane.
  template <class MakeRecord>
  static void make_each(unit_list_abstract* in_list, team_type in_team, float in_right, float in_left,
                        bool in_is_appear_forward, int in_count, const MakeRecord& in_make_record);
};

}  // namespace ns_unit
