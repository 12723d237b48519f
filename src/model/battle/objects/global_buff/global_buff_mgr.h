// ns_global_buff::global_buff_mgr: the team-wide buff store's front. Each of the nine sources
// (stat_source, one per global_buff_enum::part) publishes its current abilities per maker side
// (MY_TEAM, ENEMY_TEAM) and battle scene into the store (global_buff_ability_mgr), which matches
// them to units and sums the team numbers; refresh_all asks every source, in part order, to
// rebuild its part for one scene and side, so that a battle starts from a complete, current
// store, and a dead hero's or soldier's abilities are taken back. The sources also say what they
// give the hero itself (add_hero_ability). It also names the groups of units a skill target kind
// reaches (util_target). The composition root installs the sources. Plain process-wide manager,
// main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/objects/global_buff/global_buff_target_data.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/objects/global_buff/util_target.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/stat_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_global_buff {

class global_buff_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_mgr";
  using scene = ns_scene::scene_enum::index;
  using team = ns_team::team_enum::team_type;
  using part = global_buff_enum::part;
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;

  static global_buff_mgr& instance();

  // util_target::make_target_data.
  std::shared_ptr<global_buff_target_data> make_target_data(ns_skill::skill_enum::target_type in_target_type,
                                                            ns_team::team_enum::team_type in_target_team,
                                                            bool in_is_return_null_if_default) const {
    return util_target_.make_target_data(in_target_type, in_target_team, in_is_return_null_if_default);
  }
  const ns_global_buff::util_target& util_target() const { return util_target_; }

  // Stores one ability under (maker side, scene, part), merged into the entry of its target.
  // Refused (false): no ability, a ratio of about 0, an ability whose row is missing or not
  // team-wide, a part the store lacks (OTHER_TEAM, a scene that is no battle scene, part NONE),
  // GOLD_ADD_STAGE outside GAME, a target of one unit (NONE, ONE, MYSELF), an ability whose
  // (base) row names no target side. A twin of a plain ability is stored under the plain one.
  bool add(scene in_scene, part in_part, const ns_ability::ability_stat_data* in_data, team in_maker_team,
           int in_maker_unit_id);
  // add for each element in order; true when the list had any element.
  bool add_using_list(scene in_scene, part in_part, const ability_list* in_list, team in_maker_team,
                      int in_maker_unit_id);
  // Empties one part; true.
  bool reset_part(team in_team, scene in_scene, part in_part);
  // Empties every part of every scene of a side; true.
  bool reset(team in_team);
  // Asks the nine sources, in part order, to rebuild their parts for the scene and side (each
  // forced). False (no source asked) for scene or side NONE, or ENEMY_TEAM outside a PvP scene;
  // otherwise true whatever the sources answered. A part without its source is an error line.
  bool refresh_all(scene in_scene, team in_team, bool in_use_unit_id);
  // What the sources give a side's hero itself, added in part order; false when none added any.
  bool add_hero_ability(ns_ability::ability_container& io_abilities, team in_team, int in_unit_id) const;

  // The sources, each into the place of its part whatever the order of the list (the old set
  // goes). A second source of a part, a part outside HERO to BUFF_BLESS or a part left without a
  // source is an error line.
  void install_sources(const std::vector<stat_source*>& in_sources);
  // The source of a part; null for none or a part outside the store.
  stat_source* source(part in_part) const;
  // Every part has its source.
  bool has_every_source() const;

  // Takes back what a dead hero (parts HERO and EQUIPMENT) or soldier (part SOLDIER) made, from
  // both sides' stores of the current battle scene; units that copied it keep their copies.
  // False for none or another kind.
  bool remove_after_unit_dead(const ns_unit::unit* in_unit);
  // The stat source a part's abilities enter a unit's stats under; NONE outside 0 to 8.
  static ns_unit::stat_enum::buff_type get_buff_type(part in_part);
  // The battle scenes in ascending order (a new list each time).
  static std::vector<scene> dungeon_index_list();

  // Battle scenes as the store keeps them; PvP scenes as refresh_all lets ENEMY_TEAM through.
  static bool is_battle_scene(scene in_scene);
  static bool is_pvp_scene(scene in_scene);

  // Every side emptied (fixtures).
  void init();

 private:
  global_buff_mgr() = default;
  ns_global_buff::util_target util_target_;
  // Wiring, not state: init leaves it.
  std::array<stat_source*, static_cast<std::size_t>(part::END)> sources_{};
};

}  // namespace ns_global_buff
