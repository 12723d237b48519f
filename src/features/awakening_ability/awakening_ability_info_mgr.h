// ns_awakening_ability::awakening_ability_info_mgr: the awakening-ability slots of one side (save
// kind AWAKENING_ABILITY), keyed by slot number in order: the player's
// (awakening_ability_info_mgr_my) and a loaded PvP opponent's (awakening_ability_info_mgr_enemy).
// Main thread only.
// least form: no rolls or locks (they come with the awakening rules); the record is saved as it stands.
#pragma once

#include <memory>

#include "src/core/game/team_enum.h"
#include "src/core/game/team_store.h"
#include "src/core/record_store.h"
#include "src/core/saved_items.h"
#include "src/core/serializer.h"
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

  team_type team() const { return team_; }
  int count() const { return data_.count(); }
  // Null for a slot not opened.
  std::shared_ptr<awakening_ability_info> get_item(int in_slot) const { return data_.get_item(in_slot); }
  // Some opened slot holds no ability yet (no grade rolled).
  bool is_empty_slot_exist() const {
    for (int slot : data_.items.index_list()) {
      const auto info = data_.get_item(slot);
      if (info && info->grade_ < 0) return true;
    }
    return false;
  }
  // Opens the next empty slot while fewer than SLOT_MAX are open; false at SLOT_MAX. The saving
  // and the refresh come with the awakening rules.
  bool add_item() {
    if (count() >= SLOT_MAX) return false;
    const int next = count();
    auto slot = std::make_shared<awakening_ability_info>();
    slot->slot_ = next;
    return data_.items.add(next, std::move(slot));
  }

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
