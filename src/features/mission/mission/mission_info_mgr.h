// ns_mission::mission::mission_info_mgr: the player's progress in the repeatable missions (save kind
// MISSION, written 0.2 s after the last change). Every full goal of progress is one completion;
// a take pays the row's reward once per completion, raises the level by the completions and keeps
// the rest of the progress. The features report what the player did through update_value. Lazy
// process-wide singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/features/mission/mission/mission_data.h"
#include "src/features/mission/mission/mission_info_record.h"
#include "src/framework/core/record_store.h"

namespace ns_mission::mission {

class mission_info_mgr : public record_store<mission_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_mission.mission.mission_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;

  static mission_info_mgr& instance();

  // The reporting entry: false for NONE, a value of 0 or less or a mission without a table row;
  // otherwise adds or sets by the row's add type.
  bool update_value(mission_enum::index in_index, int in_value);
  // Adds to the progress (held at the 32-bit maximum), making the record when missing; a save
  // soon and the refresh; false for a value below 1 or NONE.
  bool add_value(mission_enum::index in_index, int in_value);
  // Raises the progress to the value; false, nothing changed, when it already stands there or
  // above (and for a value below 1 or NONE).
  bool set_value(mission_enum::index in_index, int in_value);
  // The mission's record; null below 0. With in_is_add a missing record is made (level 1,
  // progress 0) and kept, without a save.
  std::shared_ptr<mission_info> get_item(mission_enum::index in_index, bool in_is_add);
  // Whole completions ready to take: progress divided by the row's goal; 0 for a goal below 1,
  // -1 without a row or record.
  static int get_complete_count(const mission_data* in_row, const mission_info* in_record);
  int get_complete_count(const mission_info* in_record) const;
  // Records with a completion ready, over the missions in the order first seen.
  int take_enable_count() const;
  // The reward of every ready completion (the row's reward times the completions); null without
  // a completion.
  static std::shared_ptr<ns_reward::reward_data> make_reward_data(const mission_data* in_row,
                                                                  const mission_info* in_record);
  // Takes every ready completion: grants the reward, raises the level, keeps the rest of the
  // progress; false, nothing changed, without a completion or when the grant is refused (with
  // the error toast).
  bool take_reward(const mission_data* in_row, mission_info* in_record);
  // The progress not yet taken; 0 for a mission never reported.
  std::int64_t get_value(mission_enum::index in_index) const {
    const std::shared_ptr<mission_info> info = data_.items.get_item(in_index);
    return info ? info->progress_value_ : 0;
  }
  std::vector<mission_enum::index> index_list() const { return data_.items.index_list(); }
  // Requests the kind's file: at once when direct, else after SAVE_DELAY_SEC.
  bool save(bool in_is_direct) const;

 private:
  mission_info_mgr() = default;
  // The record, made when missing.
  mission_info& record_of(mission_enum::index in_index);
};

}  // namespace ns_mission::mission
