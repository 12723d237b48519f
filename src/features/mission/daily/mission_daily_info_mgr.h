// ns_mission::daily::mission_daily_info_mgr: the player's progress on today's daily missions (save
// kind MISSION_DAILY, written 0.2 s after the last change), one record per mission, made on its
// first report of the day; the day's reset (the server's answer) removes them all. The features
// report what the player did through add_value; each mission's reward is taken once a day. A
// reward of vorun-dungeon or raid keys never raises the stock above its cap: it is cut down to
// what fits, after a confirmation, or refused. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/features/mission/daily/mission_daily_data.h"
#include "src/features/mission/daily/mission_daily_info.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/record_store.h"

namespace ns_mission::daily {

class mission_daily_info_mgr : public record_store<mission_daily_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;

  static mission_daily_info_mgr& instance();

  // Adds to a mission's progress. False for a value below 1, NONE or a mission without a table
  // row; the record is made when missing; false, nothing changed, when its reward was taken or
  // its goal already reached. Otherwise adds (the progress may pass the goal), asks for a save
  // and the mission's refresh and answers true.
  bool add_value(mission_daily_enum::index in_index, int in_value);
  // Null when the mission has no record.
  std::shared_ptr<mission_daily_info> get_item(mission_daily_enum::index in_index) const;
  std::vector<mission_daily_enum::index> index_list() const { return data_.items.index_list(); }
  int count() const { return data_.items.count(); }
  // Goal reached, reward not taken, row present.
  static bool is_take_enable(const mission_daily_info* in_record);
  // Today's missions whose reward can be taken.
  int take_enable_count() const;

  // Takes today's reward of a mission; a key reward that does not fit the cap whole asks to take
  // what fits, and one that fits not at all is refused with the "TAKE_ERROR_MAX" toast.
  bool take_reward(mission_daily_enum::index in_index);
  // Grants the reward for the record and marks it taken; false (with the error toast) when the
  // grant is refused.
  bool take_reward_internal(mission_daily_info* in_record, const ns_reward::reward_data* in_reward);
  // The confirmations of a cut-down key reward, and their answers [record, reward]. The answer
  // checks again: the record must still be today's and takeable, and only what fits the cap
  // now is granted.
  bool show_key_dungeon_vorun_reward_take_confirm(const std::shared_ptr<mission_daily_info>& in_record,
                                                  const std::shared_ptr<ns_reward::reward_data>& in_reward);
  bool show_key_raid_reward_take_confirm(const std::shared_ptr<mission_daily_info>& in_record,
                                         const std::shared_ptr<ns_reward::reward_data>& in_reward);
  void onDungeonVorunRewardTake(const obj_list& in_list);
  void onRaidRewardTake(const obj_list& in_list);

  // The day's reset: every record removed, a save soon, the refresh for every mission (NONE).
  bool reset_items();
  // Requests the kind's file: at once when direct, else after SAVE_DELAY_SEC.
  bool save(bool in_is_direct) const;

 private:
  mission_daily_info_mgr() = default;

  // The key cap of a reward (the owned count beside it); 0 for a reward without one.
  struct key_cap {
    std::int64_t cap = 0;
    std::int64_t owned = 0;
  };
  static key_cap key_cap_of(const ns_reward::reward_data& in_reward);
  bool show_key_reward_take_confirm(const std::shared_ptr<mission_daily_info>& in_record,
                                    const std::shared_ptr<ns_reward::reward_data>& in_reward, std::int64_t in_cap,
                                    std::int64_t in_owned);
  void on_key_reward_take(const obj_list& in_list);
};

}  // namespace ns_mission::daily
