// ns_badge::badge_info_mgr: the badges one side owns, in the order they were gained: the player's
// (badge_info_mgr_my, save kind BADGE, written 0.5 s after the last request) and a loaded PvP
// opponent's (badge_info_mgr_enemy, filled from the opponent's save and never saved). Badges are
// only added, never removed but by reset or init. Badges are cosmetic: no team buff reads them.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/team_enum.h"
#include "src/features/badge/badge_enum.h"
#include "src/features/badge/badge_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_badge {

class badge_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_badge.badge_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using team_type = ns_team::team_enum::team_type;
  using table = data_struct<badge_enum::index, std::shared_ptr<badge_info>>;

  // ENEMY_TEAM: the opponent's store; every other team the player's.
  static badge_info_mgr& get_info_mgr(team_type in_team);
  // get_item on that team's store.
  static std::shared_ptr<badge_info> get_item(team_type in_team, badge_enum::index in_index);

  // A new empty store, nothing saved (fixtures and the folder's reset).
  void init() { items_ = std::make_unique<table>(); }
  // Gains a badge: false for an index outside the badge list, no store or a badge already owned;
  // otherwise adds it and, for the player's store, requests a save, raises the badge refresh and
  // opens the take popup; true.
  bool add_item(badge_enum::index in_index);
  // Null below 0 or for a badge not owned.
  std::shared_ptr<badge_info> get_item(badge_enum::index in_index) const;
  int count() const { return items_ ? items_->count() : 0; }
  // The owned badges in the order gained.
  std::vector<badge_enum::index> index_list() const;
  team_type team() const { return team_; }

  // --- save contract ---
  // An empty store, then a save request; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // False (store untouched) for bytes that do not decode; entries outside the badge list are
  // dropped.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit badge_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  team_type team_;
  std::unique_ptr<table> items_;
};

}  // namespace ns_badge
