// ns_awakening_ability::awakening_ability_info_mgr: the awakening-ability slots of one side (save
// kind AWAKENING_ABILITY), keyed by slot number 0, 1, ... in order, at most SLOT_MAX: the
// player's (awakening_ability_info_mgr_my) and a loaded PvP opponent's
// (awakening_ability_info_mgr_enemy, never saved). Slots open one per hero awakening and are
// never removed but by a reset. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/services/game/team_enum.h"
#include "src/services/game/team_store.h"
#include "src/framework/core/record_store.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/awakening_ability/awakening_ability_info.h"

namespace ns_awakening_ability {

inline constexpr char awakening_ability_info_mgr_saved_data_name[] =
    "ns_awakening_ability.awakening_ability_info_mgr+saved_data";

class awakening_ability_info_mgr
    : public record_store<saved_items<awakening_ability_info, awakening_ability_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.awakening_ability_info_mgr";
  using team_type = ns_team::team_enum::team_type;
  // One slot per hero awakening.
  static constexpr int SLOT_MAX = 20;
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static awakening_ability_info_mgr* get_info_mgr(team_type in_team);

  team_type team() const { return team_; }
  int count() const { return data_.count(); }
  const std::vector<int>& index_list() const { return data_.items.index_list(); }
  bool is_count_max() const { return count() >= SLOT_MAX; }
  // Null for a slot not opened.
  std::shared_ptr<awakening_ability_info> get_item(int in_slot) const {
    return in_slot < 0 ? nullptr : data_.get_item(in_slot);
  }
  // Some opened slot holds no option yet.
  bool is_empty_slot_exist() const;
  // Opens the next slot (empty, unlocked; the lowest number not held), requests a delayed save
  // and the deferred refresh of every slot; false at SLOT_MAX.
  bool add_item();
  // Flips the lock of an opened slot, requests a delayed save and raises the lock event at once;
  // false for a slot not opened.
  bool lock_toggle(int in_slot);
  // Only the player's store saves: at once with is_direct, else 0.5 s after the last request.
  bool save(bool in_is_direct) const;

 protected:
  explicit awakening_ability_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  team_type team_ = team_type::NONE;
};

using awakening_ability_info_mgr_my =
    ns_team::team_store<awakening_ability_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using awakening_ability_info_mgr_enemy =
    ns_team::team_store<awakening_ability_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_awakening_ability

// The record's codecs are built once, in awakening_ability_info_mgr.cpp.
extern template struct serializer::record<ns_awakening_ability::awakening_ability_info_mgr::saved_data>;
