// ns_trophy::trophy_info_mgr: the trophies one side owns, in the order first received: the
// player's store (trophy_info_mgr_my, save kind TROPHY, written 0.5 s after the last request) and a
// loaded PvP opponent's (trophy_info_mgr_enemy, filled from the opponent's save and never saved).
// Main thread only.
#pragma once

#include <cstdint>

#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/features/trophy/trophy_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_trophy {

class trophy_info_mgr : public ns_team::owned_store<int, trophy_info>, public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static trophy_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, int in_trophy_index);
  using owned_store::get_item;

  // One copy: the first makes the trophy owned at level 1, each later one a spare card. With
  // need_process the refresh is raised (deferred) and, for a new trophy, the team-wide part TROPHY
  // rebuilt, forced, for the current battle scene (cards change no ability); with is_save a save is requested. False for an index below 0 or
  // a trophy without a row (nothing changes, nothing is saved).
  bool add_item(int in_trophy_index, bool in_is_save, bool in_need_process);
  // in_amount copies at once (a reward's amount): as add_item, with one refresh and one save; false
  // for an amount below 1.
  bool add_items(int in_trophy_index, std::int64_t in_amount, bool in_is_save, bool in_need_process);
  // The level, -1 when not owned.
  int get_level(int in_trophy_index) const;
  // False when not owned.
  bool is_lv_max(int in_trophy_index) const;
  // Some owned trophy below its cap holds the cards of its next level.
  bool is_levelup_enable() const;

  // --- save contract ---
  // Empties the store, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // False (store untouched) for bytes that do not decode; entries with a negative index are dropped.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit trophy_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using trophy_info_mgr_my = ns_team::team_store<trophy_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using trophy_info_mgr_enemy = ns_team::team_store<trophy_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_trophy
