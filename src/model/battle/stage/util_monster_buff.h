// ns_stage::util_monster_buff: what the campaign's later chapters and levels add to its monsters.
// A difficulty number d starts at chapter 13 of level 1 (and chapter 1 of level 2) and rises by
// one per chapter; the monsters' defence element cycles through the six elements with it, and
// their difficulty abilities grow with it: dodge d x 10, then from d 13 less damage from attacks
// without an element, from 25 from the elements they resist, from 37 from neutral elements and
// from 49 from the elements they fear, each by its step per d up to its cap. Stateless; owned by
// stage_mgr.
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_stage {

class util_monster_buff {
 public:
  static constexpr const char* TAG = "ns_stage.util_monster_buff";
  // The smallest element reduction that is applied.
  static constexpr float PROPERTY_BUFF_RATIO_MIN = 0.001f;

  // d: chapter - 12 on level 1, chapter + 12 x (level - 2) above; -1 for an argument below 1 or
  // a d of 0 or less.
  static int get_difficulty_lv(int in_lv, int in_chapter);
  // (d - 1) mod 6 as an element; NONE without a d.
  static ns_property::property_enum::index get_property(int in_lv, int in_chapter);
  static float get_ratio_dodge(int in_lv, int in_chapter);
  static float get_ratio_property_none(int in_lv, int in_chapter);
  static float get_ratio_property_strong(int in_lv, int in_chapter);
  static float get_ratio_property_draw(int in_lv, int in_chapter);
  static float get_ratio_property_weak(int in_lv, int in_chapter);
  // Adds the difficulty abilities to a monster's container (made by the enemy side, no maker
  // unit). False for no container, a level below 1 or level 1 below chapter 13; true otherwise,
  // also when nothing was added.
  static bool make_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                           ns_property::property_enum::index in_property_defense);
  // One difficulty ability of the monster itself (made by the enemy side, no maker unit, not
  // team-wide); false for no container, no ability or a value of about 0. The dungeons' monster
  // buffs add theirs the same way.
  static bool make_ability_internal(ns_ability::ability_container* io_ability_data,
                                    ns_ability::ability_enum::index in_ability_index, float in_value);

 private:
  // The reduction of every attacking element whose result against the defence is in_result;
  // stops at the first element without a reduction ability or a ratio below the minimum.
  static bool make_ability_property(ns_ability::ability_container* io_ability_data,
                                    ns_property::property_enum::index in_property_defense,
                                    ns_property::property_enum::result in_result, float in_ratio);
};

}  // namespace ns_stage
