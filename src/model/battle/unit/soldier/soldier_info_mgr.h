// ns_unit::soldier::soldier_info_mgr: the soldiers one side owns, in the order they were first
// granted: the player's roster (soldier_info_mgr_my, save kind SOLDIER) and a loaded PvP
// opponent's (soldier_info_mgr_enemy, filled from the opponent's save and never saved). A loaded
// record comes from a file or another player, so it is checked before it becomes the roster:
// numbers out of range are clamped, entries whose index is not a soldier or repeats are dropped.
// Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/model/battle/unit/soldier/soldier_info.h"
#include "src/model/battle/unit/soldier/soldier_info_record.h"
#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/services/save/save_data_interface.h"

namespace ns_unit::soldier {

class soldier_info_mgr : public ns_team::owned_store<soldier_enum::index, soldier_info>,
                         public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using saved_data = soldier_info_mgr_saved_data;

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static soldier_info_mgr* get_info_mgr(team_type in_team);
  // Null for NONE, a team without a roster or a soldier it does not own.
  static info_ptr get_item(team_type in_team, soldier_enum::index in_index);
  using owned_store::get_item;

  // The first grant gives the soldier (level 1, no cards) and rebuilds the player's soldier team
  // buffs, each later one a card (held at the 64-bit maximum); then a save and the soldier's
  // refresh next frame. Null for a soldier without a table row.
  info_ptr add_item(soldier_enum::index in_index);
  // Forgets every entry's refreshed scene; false for an empty roster.
  bool reset_did_refresh_stat();

  // --- save contract ---
  // An empty roster, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's roster saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

  // A loaded record made fit for the roster: level at least 1, awakening held in
  // 0..AWAKENING_MAX, cards at least 0, an entry whose index is not a soldier or repeats an
  // earlier one dropped. The number of entries changed or dropped.
  static int validate(saved_data& io_data);

 protected:
  explicit soldier_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using soldier_info_mgr_my = ns_team::team_store<soldier_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using soldier_info_mgr_enemy = ns_team::team_store<soldier_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::soldier
