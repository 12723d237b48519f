// ns_unit::monster::monster: the battle unit of every monster (stage waves and bosses, dungeon
// monsters, the raid boss, summoned monsters). Its name, body and base stats come from its table
// row, its HP from its type and level, its defence element and difficulty abilities from the
// scene it fights in, and in the raid the boss's HP is the raid's shared HP. A summoned monster
// brings a ready stat set in its record (copied from its summoner) and takes no scene buffs.
// Monsters are pooled: a reused one keeps the type and boss flag of its first making.
#pragma once

#include <memory>

#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/monster_make_data.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit::monster {

class monster : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster";

  monster_enum::type type() const { return type_; }
  monster_enum::index monster_index() const { return static_cast<monster_enum::index>(index()); }
  const std::shared_ptr<monster_make_data>& make_data() const { return make_data_; }

  // The unit core's init, then (first making only) the row's type, name, base stats and body,
  // then the record's levels, the info hook and the health bar. A record of another kind leaves
  // make_data null and answers false.
  bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) override;
  // Stats from the record (a summon's copy) or from the row and level, the scene's defence
  // element and abilities, the team's buffs for a table monster, and HP (the one the scene's rule
  // shares, as the raid's boss's, else its own).
  bool reset_stat() override;
  bool is_skill_auto() const override { return true; }
  bool is_boss() const override { return is_boss_; }
  // Stops the animation and forgets the record and type before the unit core's dispose.
  void dispose() override;

  // Extra information of the record; no monster reads any: false.
  virtual bool set_unit_info(const obj_list& in_additional_info_list) {
    (void)in_additional_info_list;
    return false;
  }
  // The container emptied and refilled with the row's skill abilities, the scene's difficulty
  // abilities and the team-wide buffs that reach the monster; false without a scene manager or
  // container.
  virtual bool refresh_ability(const monster_data* in_data);

  // The stat set reset, then the record's copy (not for DROOBY), else the row's base stats with
  // the HP of its type at the unit's level.
  bool refresh_stat(const monster_data* in_data);
  // The defence element of the scene (the stage's, or its scene rule's: a dungeon level's); -1
  // elsewhere.
  bool set_property();
  // The scene's difficulty abilities (the stage's or its scene rule's); false elsewhere.
  bool make_ability(ns_ability::ability_container* io_ability_data);
  // No passive skill reaches the container.
  bool refresh_ability_using_passive_skill(const monster_data*, ns_ability::ability_container*) { return false; }

 private:
  bool init_internal();
  std::shared_ptr<monster_data> row() const;

  monster_enum::type type_ = monster_enum::type::NONE;
  bool is_boss_ = false;
  std::shared_ptr<monster_make_data> make_data_;
};

}  // namespace ns_unit::monster
