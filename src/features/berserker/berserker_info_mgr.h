// ns_berserker::berserker_info_mgr: the berserker forms one side owns, in the order bought: the
// player's store (berserker_info_mgr_my, save kind BERSERKER, written 0.5 s after the last
// request) and a loaded PvP opponent's (berserker_info_mgr_enemy, filled from the opponent's save
// and never saved). Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/features/berserker/berserker_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_berserker {

class berserker_info_mgr : public ns_team::owned_store<berserker_enum::index, berserker_info>,
                           public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // ENEMY_TEAM reads the opponent's store; every other team the player's.
  static berserker_info_mgr& get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, berserker_enum::index in_index);
  using owned_store::get_item;

  // A new form at level 1, then a save; false for NONE or a form already owned.
  bool add_item(berserker_enum::index in_index);
  // Adds in_lv levels (a sum below 0 is not stored), then a save; false for in_lv below 1, NONE or
  // a form not owned.
  bool add_level(berserker_enum::index in_index, std::int64_t in_lv);

  // --- save contract ---
  // Empties the store, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // False (store untouched) for bytes that do not decode; else the saved forms as they are.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit berserker_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using berserker_info_mgr_my = ns_team::team_store<berserker_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using berserker_info_mgr_enemy = ns_team::team_store<berserker_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_berserker
