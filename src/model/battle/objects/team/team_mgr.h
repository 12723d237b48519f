// ns_team::team_mgr: the battle sides' fixed names (the letter that starts the scene object name
// of every unit of a side), the side modes' line-ups (the makers their folders register per scene
// and side, installed by the composition root) and three consistency checks of a running battle
// over the scene objects tagged "monster": a report when the enemy registry and those objects
// disagree, a clean-up of stray enemy objects no container holds, and a clean-up that keeps one
// hero per side. Shared through instance. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
namespace hero {
class hero;
}  // namespace hero
}  // namespace ns_unit

namespace ns_team {

class scene_team_maker;
class team_abstract;

class team_mgr {
 public:
  static constexpr const char* TAG = "ns_team.team_mgr";

  static team_mgr& instance();

  // "m" for MY_TEAM, "e" for ENEMY_TEAM, "o" for OTHER_TEAM, "n" otherwise.
  static std::string str_team_for_name(team_enum::team_type in_team) {
    switch (in_team) {
      case team_enum::team_type::MY_TEAM:
        return "m";
      case team_enum::team_type::ENEMY_TEAM:
        return "e";
      case team_enum::team_type::OTHER_TEAM:
        return "o";
      default:
        return "n";
    }
  }

  // The makers of the side modes' sides (MY_TEAM or ENEMY_TEAM), each under the scene and side it
  // names; what was installed before is dropped. A maker for no side mode's scene (NONE, LOGIN,
  // GAME, END) or another side, or a second one for the same scene and side, is a programmer's
  // mistake: an error line, and skipped.
  void install_scene_makers(const std::vector<scene_team_maker*>& in_makers);
  // The maker installed for that scene's side; null without one.
  scene_team_maker* get_scene_maker(ns_scene::scene_enum::index in_scene, team_enum::team_type in_team) const;

  // A report only: logs when the enemy registry's units present in the scene differ in number
  // from the tagged live enemy objects (true then); false in PvP, without enemy container or when
  // both agree. Dead units hidden until their removal pass count on neither side.
  bool check_count_exception_enemy_empty() const;
  // The tagged objects carrying a unit that is not on the enemy's dying list; 0 without enemy
  // container.
  int get_tag_unit_count() const;
  // With at least in_check_count (and at least one) tagged live units, every one the enemy
  // container does not hold is disposed of (pooled); true then.
  bool check_count_exception_enemy(int in_check_count) const;
  // Every living hero of the side but the newest is logged and destroyed; false for NONE,
  // without container or with fewer than two heroes.
  bool check_count_exception_hero(team_enum::team_type in_team) const;
  // The container's living hero actors in arrival order; empty without container or heroes.
  static std::vector<ns_unit::hero::hero*> get_hero_list(const team_abstract* in_team);

 private:
  team_mgr() = default;
  // The tagged objects' units not on the enemy's dying list, in the engine's object order.
  static std::vector<ns_unit::unit*> get_tag_units(const team_abstract* in_enemy);

  static constexpr int TEAM_COUNT = static_cast<int>(team_enum::team_type::OTHER_TEAM) + 1;
  static constexpr int SCENE_COUNT = static_cast<int>(ns_scene::scene_enum::index::END);
  std::array<std::array<scene_team_maker*, TEAM_COUNT>, SCENE_COUNT> scene_makers_{};
};

}  // namespace ns_team
