// ns_skill_hero::skill_hero_info_mgr: the hero skills one side owns, in the order acquired: the
// player's store (skill_hero_info_mgr_my, save kind SKILL_HERO) and a loaded PvP opponent's
// (skill_hero_info_mgr_enemy, filled from the opponent's save and never saved). A change saves
// after a short unscaled delay, so a burst of changes writes once. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/features/skill_hero/skill_hero_info.h"
#include "src/features/skill_hero/skill_hero_info_record.h"
#include "src/services/save/save_data_interface.h"

namespace ns_skill_hero {

class skill_hero_info_mgr : public ns_team::owned_store<skill_hero_enum::index, skill_hero_info>,
                            public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using saved_data = skill_hero_info_mgr_saved_data;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static skill_hero_info_mgr* get_info_mgr(team_type in_team);
  // Null for a team without a store, NONE or a skill not owned.
  static info_ptr get_item(team_type in_team, skill_hero_enum::index in_index);
  using owned_store::get_item;
  // The skill at a position of the acquisition order; null outside it.
  info_ptr get_item_using_index(int in_position) const;

  // The new skill at level 1, saved, and the skill views told next frame; null when already owned
  // or without a table row.
  info_ptr add_item(skill_hero_enum::index in_index);
  // One level more, saved; the current battle scene's team buff is rebuilt next frame and the skill
  // views told at once. False for NONE, a skill not owned or one at its cap.
  bool add_lv(skill_hero_enum::index in_index);

  // --- save contract ---
  // No skill, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Replaces the skills with the saved ones, each linked to its row again; false (nothing changed)
  // for bytes that are absent or no record of this kind.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's, and without a save-data manager.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;
  // No skill, nothing saved.
  void reset_items() { init(); }
  bool check_exception() const { return true; }

 protected:
  explicit skill_hero_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using skill_hero_info_mgr_my = ns_team::team_store<skill_hero_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using skill_hero_info_mgr_enemy = ns_team::team_store<skill_hero_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_skill_hero
