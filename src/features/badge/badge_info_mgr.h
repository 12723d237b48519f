// ns_badge::badge_info_mgr: the badges one side owns, in the order they were gained: the player's
// (badge_info_mgr_my) and a loaded PvP opponent's (badge_info_mgr_enemy). Badges are only added,
// never removed but by init. The save kind BADGE joins with the badge screens. Main thread only.
#pragma once

#include <memory>

#include "src/core/data_struct.h"
#include "src/core/game/team_enum.h"
#include "src/features/badge/badge_enum.h"
#include "src/features/badge/badge_info.h"

namespace ns_badge {

class badge_info_mgr {
 public:
  static constexpr const char* TAG = "ns_badge.badge_info_mgr";
  using team_type = ns_team::team_enum::team_type;
  using table = data_struct<badge_enum::index, std::shared_ptr<badge_info>>;

  virtual ~badge_info_mgr() = default;

  // ENEMY_TEAM: the opponent's store; every other team the player's.
  static badge_info_mgr& get_info_mgr(team_type in_team);

  // A new empty store.
  void init() { items_ = std::make_unique<table>(); }
  // Gains a badge: false for NONE, no store or a badge already owned; otherwise adds it, raises
  // the badge refresh and opens the take popup (the player's store only); true.
  bool add_item(badge_enum::index in_index);
  // Null below 0 or for a badge not owned.
  std::shared_ptr<badge_info> get_item(badge_enum::index in_index) const;
  int count() const { return items_ ? items_->count() : 0; }
  team_type team() const { return team_; }

 protected:
  explicit badge_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  team_type team_;
  std::unique_ptr<table> items_;
};

}  // namespace ns_badge
