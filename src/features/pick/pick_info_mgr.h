// ns_pick::pick_info_mgr: the gacha reward levels the player has taken (save kind PICK): the last
// level of each track (soldier, weapon, accessory) whose reward was taken; a new store holds 1 in
// each (nothing taken). Lazy process-wide singleton, main thread only.
// least form: no reward rules (they come with the gacha); the record is saved as it stands.
#pragma once

#include <cstdint>

#include "src/framework/core/record_store.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"

namespace ns_pick {

class pick_info_mgr : public record_store<pick_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_pick.pick_info_mgr";

  static pick_info_mgr& instance();

  // Every track at level 1.
  void init();

  std::int32_t take_reward_lv_soldier() const { return data_.take_reward_lv_soldier; }
  std::int32_t take_reward_lv_weapon() const { return data_.take_reward_lv_weapon; }
  std::int32_t take_reward_lv_acc() const { return data_.take_reward_lv_acc; }
  std::int32_t total_lv() const { return data_.total_lv(); }

 private:
  pick_info_mgr() { init(); }
};

}  // namespace ns_pick
