// ns_pick::pick_info_mgr: the gacha reward levels the player has taken (save kind PICK): the last
// level of each track (soldier, weapon, accessory) whose reward was taken; a new store holds 1 in
// each (nothing taken). Takes the next level reward of a track, one level a call. Lazy
// process-wide singleton, main thread only.
#pragma once

#include <cstdint>

#include "src/features/pick/pick_enum.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"
#include "src/framework/core/event.h"
#include "src/framework/core/record_store.h"

namespace ns_pick {

class pick_info_mgr : public record_store<pick_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_pick.pick_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  static pick_info_mgr& instance();

  // Every track at level 1.
  void init();

  std::int32_t take_reward_lv_soldier() const { return data_.take_reward_lv_soldier; }
  std::int32_t take_reward_lv_weapon() const { return data_.take_reward_lv_weapon; }
  std::int32_t take_reward_lv_acc() const { return data_.take_reward_lv_acc; }
  std::int32_t total_lv() const { return data_.total_lv(); }

  // Stores the taken level of the kind's track and asks for a delayed save; false for a level
  // below 1 or a kind without a track.
  bool set_lv(pick_enum::index in_kind, int in_lv);
  // Grants the reward of the level after the taken one when the track has reached it, stores
  // the new taken level, raises event_refresh one frame later and shows the reward; false when
  // there is nothing to take or the grant is refused (an error notice, nothing stored).
  bool take_lv_reward(pick_enum::index in_kind);

  // A level reward was taken on the kind's track (one frame later; a burst delivers the last).
  ns_custom::event<void(pick_enum::index)> event_refresh;
  // False when nobody listens.
  bool dispatch_refresh(pick_enum::index in_kind);

 private:
  pick_info_mgr() { init(); }
};

}  // namespace ns_pick
