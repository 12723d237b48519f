// ns_skill_hero::skill_hero_info_mgr: the hero skills one side owns, in the order acquired: the
// player's store (skill_hero_info_mgr_my) and a loaded PvP opponent's (skill_hero_info_mgr_enemy).
// Main thread only.
// least form: no saving, level-ups or team buff (they come with the skill tree's rules).
#pragma once

#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"
#include "src/features/skill_hero/skill_hero_info.h"

namespace ns_skill_hero {

class skill_hero_info_mgr : public ns_team::owned_store<skill_hero_enum::index, skill_hero_info> {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_info_mgr";

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static skill_hero_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, skill_hero_enum::index in_index);
  using owned_store::get_item;

  // The new skill at level 1; null when already owned or without a table row.
  info_ptr add_item(skill_hero_enum::index in_index);

 protected:
  explicit skill_hero_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using skill_hero_info_mgr_my = ns_team::team_store<skill_hero_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using skill_hero_info_mgr_enemy = ns_team::team_store<skill_hero_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_skill_hero
