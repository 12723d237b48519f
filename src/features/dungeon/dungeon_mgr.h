// ns_dungeon::dungeon_mgr: the shared dungeon manager. It names the dungeons (for the scene
// manager's scene names and the daily missions' texts), opens their overview popups, answers the
// level being played and gives that level's monsters their element and difficulty abilities (it
// owns one monster-buff rule object per dungeon that has them). Plain process-wide manager, main thread only.
// least form: no entries, overview screens or rewards (they come with the dungeons themselves).
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/util_monster_buff_dwarf.h"
#include "src/features/dungeon/util_monster_buff_flame.h"
#include "src/features/dungeon/util_monster_buff_vorun.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_dungeon {

namespace dwarf {
class dungeon_dwarf_data;
}  // namespace dwarf
namespace flame {
class dungeon_flame_data;
}  // namespace flame
namespace gate {
class dungeon_gate_data;
}  // namespace gate
namespace vorun {
class dungeon_vorun_data;
}  // namespace vorun

class dungeon_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_mgr";

  static dungeon_mgr& instance();

  // The localised name of the scene's dungeon ("DUNGEON_DWARF", "DUNGEON_FLAME", "DUNGEON_GATE",
  // "DUNGEON_VORUN"); "" for a scene that is no dungeon.
  std::string str_name(ns_scene::scene_enum::index in_scene_index) const;
  // The same by dungeon; "" for NONE and END.
  std::string str_name(dungeon_enum::index in_dungeon_index) const;
  // Opens the dungeon's overview popup (DUNGEON_OVERVIEW_DWARF, _GATE, _FLAME or _VORUN); the popup
  // manager's answer, false for NONE and END.
  bool show_overview(dungeon_enum::index in_dungeon_index) const;

  // The main stage point a dungeon opens at: FLAME level 1, chapter 2; VORUN level 1, chapter 5;
  // the others from the start (level 1, chapter 1); -1 for NONE and END.
  int get_need_lv(dungeon_enum::index in_dungeon_index) const;
  int get_need_chapter(dungeon_enum::index in_dungeon_index) const;
  // The player has reached that chapter on that level (its furthest chapter there is at least
  // it); false for an argument below 1 or a locked level.
  bool is_stage_arrived(int in_lv, int in_chapter) const;

  // The level being played in that dungeon (its store's select_lv); -1 for an index other than
  // DWARF, GATE, FLAME and VORUN.
  int get_select_lv(dungeon_enum::index in_dungeon_index) const;
  // A level's row of the dungeon's table; null when the level has none.
  std::shared_ptr<dwarf::dungeon_dwarf_data> get_dwarf_data(int in_lv) const;
  std::shared_ptr<flame::dungeon_flame_data> get_flame_data(int in_lv) const;
  std::shared_ptr<gate::dungeon_gate_data> get_gate_data(int in_lv) const;
  std::shared_ptr<vorun::dungeon_vorun_data> get_vorun_data(int in_lv) const;
  // The vorun fought on a vorun dungeon level: the vorun of the chapter theme lv mod 12 (the level
  // taken as a chapter number); NONE below level 1.
  ns_unit::monster::monster_enum::index get_vorun_monster_index(int in_lv) const;
  // The monsters' defence element of a level: dwarf floor((lv - 1) / 5) mod 6, flame and vorun
  // (lv - 1) mod 6; NONE below level 1.
  ns_property::property_enum::index get_monster_property_dwarf(int in_lv) const;
  ns_property::property_enum::index get_monster_property_flame(int in_lv) const;
  ns_property::property_enum::index get_monster_property_vorun(int in_lv) const;
  // The monsters' flat dodge bonus of a level; 0 below level 1.
  float get_monster_dodge_ratio_dwarf(int in_lv) const;
  float get_monster_dodge_ratio_flame(int in_lv) const;
  float get_monster_dodge_ratio_vorun(int in_lv) const;
  // Adds the level's difficulty abilities (dodge and damage-taken reductions by element) to a
  // monster's container; false for no container or a level below 1.
  bool make_monster_ability_dwarf(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;
  bool make_monster_ability_flame(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;
  bool make_monster_ability_vorun(ns_ability::ability_container* io_ability_data, int in_lv,
                                  ns_property::property_enum::index in_property_defense) const;

 private:
  dungeon_mgr() = default;

  const util_monster_buff_dwarf util_monster_buff_dwarf_;
  const util_monster_buff_flame util_monster_buff_flame_;
  const util_monster_buff_vorun util_monster_buff_vorun_;
};

}  // namespace ns_dungeon
