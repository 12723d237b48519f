/*
 * Answers what element and which difficulty abilities a dungeon's monsters get, by reading the
 * dungeon's selected level from dungeon_mgr and handing it to that dungeon's own buff rule. The
 * level is read again on each call and never kept here, so an answer follows the selection at that
 * moment.
 */
#include "src/features/dungeon/dungeon_monster_rule.h"

#include "src/features/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

dungeon_monster_rule::property dungeon_monster_rule::get_monster_property() const {
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  const int lv = dungeons.get_select_lv(dungeon_);
  switch (dungeon_) {
    case dungeon_enum::index::DWARF:
      return dungeons.get_monster_property_dwarf(lv);
    case dungeon_enum::index::FLAME:
      return dungeons.get_monster_property_flame(lv);
    case dungeon_enum::index::VORUN:
      return dungeons.get_monster_property_vorun(lv);
    // The gate ends up here as well as NONE, so its monsters carry no element from this rule.
    default:
      return property::NONE;
  }
}

bool dungeon_monster_rule::make_monster_ability(ns_ability::ability_container* io_ability_data,
                                                property in_defense) const {
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  const int lv = dungeons.get_select_lv(dungeon_);
  switch (dungeon_) {
    case dungeon_enum::index::DWARF:
      return dungeons.make_monster_ability_dwarf(io_ability_data, lv, in_defense);
    case dungeon_enum::index::FLAME:
      return dungeons.make_monster_ability_flame(io_ability_data, lv, in_defense);
    case dungeon_enum::index::VORUN:
      return dungeons.make_monster_ability_vorun(io_ability_data, lv, in_defense);
    // False without touching io_ability_data, so the container stays as the caller passed it.
    default:
      return false;
  }
}

}  // namespace ns_dungeon
