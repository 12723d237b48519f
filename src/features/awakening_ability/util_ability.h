// ns_awakening_ability::util_ability: the rolls of the awakening-ability slots: the grade draw,
// the option roll, the free first roll of an empty slot, the paid re-roll of every unlocked slot
// and its price. Acts on the player's slots only. Made once by awakening_ability_mgr.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/features/awakening_ability/awakening_ability_enum.h"

namespace ns_awakening_ability {

class util_ability {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.util_ability";
  using grade = awakening_ability_enum::grade;

  // A grade by the weights E to S, drawn from the game's random source.
  grade get_grade() const;
  // The same for a given draw r in [0, 1]: a draw past the weights' last bound gives the last
  // grade, so every draw in range gives a grade.
  grade get_grade(float in_r) const;
  // An option of that grade: a row drawn uniformly (whatever the grade), its value drawn
  // uniformly in the row's range of the grade; null for NONE, an empty table or a row without
  // that grade's range.
  std::shared_ptr<ns_ability::ability_stat_data> make_ability(grade in_grade) const;

  // The free first roll of an opened empty slot; false (nothing changes) for a slot not opened, a
  // filled slot, or a draw that yields nothing.
  bool set_ability_first(int in_slot) const;
  // The paid re-roll of every unlocked slot (an empty unlocked one is filled with the rest). Every
  // option is drawn before anything is paid, so a draw that yields nothing refuses the re-roll
  // unpaid; a wallet short of the price shows the shortage popup and changes nothing.
  bool set_ability() const;
  // COST STAR_STONE per slot that is unlocked and holds an option; -1 without slots.
  int get_cost() const;

 private:
  // What every successful roll does after it changed slots: save, the team part, the upload, the
  // deferred refresh (of in_slot, -1 for all) and the sound.
  void after_roll(int in_slot) const;
};

}  // namespace ns_awakening_ability
