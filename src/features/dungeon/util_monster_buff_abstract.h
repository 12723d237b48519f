// ns_dungeon::util_monster_buff_abstract: what a dungeon's level adds to its monsters. The level
// picks the monsters' defence element, a flat dodge bonus, and four damage-taken reductions that
// start one after another above 1, 2, 3 and 4 times the dungeon's level step: against attacks
// without an element, from the elements the monster beats, from elements of equal standing and
// from the elements that beat it, each growing by its step per level between a minimum and its
// cap. The dwarf, flame and vorun dungeons each give their own numbers (util_monster_buff_dwarf,
// _flame, _vorun); the gate dungeon has none. Stateless rules; the dungeon manager owns one of
// each kind.
#pragma once

#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_dungeon {

class util_monster_buff_abstract {
 public:
  using property = ns_property::property_enum::index;

  // The smallest reduction that is applied.
  static constexpr float PROPERTY_BUFF_RATIO_MIN = 0.001f;
  // The smallest dodge bonus that is applied.
  static constexpr float DODGE_RATIO_MIN = 0.01f;

  // One reduction: it starts above start_lv and is (lv - start_lv) x step, at least the minimum
  // and at most the cap.
  struct reduction {
    int start_lv;
    float step;
    float max;
  };
  // A dungeon's numbers: levels per element (the element changes every that many levels), the
  // dodge of level 1 and what each further level adds, and the four reductions.
  struct rules {
    int property_lv_span;
    float dodge_first;
    float dodge_per_lv;
    reduction none, strong, draw, weak;
  };

  virtual ~util_monster_buff_abstract() = default;

  int get_difficulty_lv(int in_lv) const { return in_lv; }
  // The six elements in turn, property_lv_span levels each from level 1; NONE below level 1.
  property get_property(int in_lv) const;
  // 0 below level 1.
  float get_ratio_dodge(int in_lv) const;
  // 0 below level 1 and until the reduction starts.
  float get_ratio_property_none(int in_lv) const { return ratio_of(rules_.none, in_lv); }
  float get_ratio_property_strong(int in_lv) const { return ratio_of(rules_.strong, in_lv); }
  float get_ratio_property_draw(int in_lv) const { return ratio_of(rules_.draw, in_lv); }
  float get_ratio_property_weak(int in_lv) const { return ratio_of(rules_.weak, in_lv); }

  // Adds every difficulty ability of the level to a monster's container: the dodge, the
  // no-element reduction, then the strong, draw and weak reductions for its defence element.
  // False (nothing added) for no container or a level below 1; true otherwise, also when the
  // level adds nothing.
  bool make_ability(ns_ability::ability_container* io_ability_data, int in_lv, property in_property_defense) const;
  // One part each; false for no container, a level below 1 or a value below its minimum.
  bool make_ability_dodge(ns_ability::ability_container* io_ability_data, int in_lv) const;
  bool make_ability_property_none(ns_ability::ability_container* io_ability_data, int in_lv) const;
  // The reduction against every attacking element the defence element beats (strong), stands
  // equal with (draw) or is beaten by (weak). False for no container, a defence element without a
  // row, or as soon as an element has no reduction ability or the level's value is below the
  // minimum; else true (also when no element stands in that relation).
  bool make_ability_property_strong(ns_ability::ability_container* io_ability_data, int in_lv,
                                    property in_property_defense) const;
  bool make_ability_property_draw(ns_ability::ability_container* io_ability_data, int in_lv,
                                  property in_property_defense) const;
  bool make_ability_property_weak(ns_ability::ability_container* io_ability_data, int in_lv,
                                  property in_property_defense) const;
  // One ability of the monster itself (made by the enemy side, no maker unit, not team-wide);
  // false for no container, no ability or a value of about 0.
  static bool make_ability_internal(ns_ability::ability_container* io_ability_data,
                                    ns_ability::ability_enum::index in_ability_index, float in_value);

 protected:
  explicit util_monster_buff_abstract(const rules& in_rules) : rules_(in_rules) {}

 private:
  static float ratio_of(const reduction& in_reduction, int in_lv);
  // Adds in_value as the reduction against each attacking element whose result against the
  // defence element is in_result.
  static bool make_ability_property(ns_ability::ability_container* io_ability_data, property in_property_defense,
                                    ns_property::property_enum::result in_result, float in_value);

  rules rules_;
};

}  // namespace ns_dungeon
