/*
 * Turns reports of play into stored progress, and stored progress into rewards. A report enters
 * through update_value, where the table row picks adding or raising; both paths change the record,
 * request a delayed save and ask mission_mgr for a refresh. Ready completions are not stored but
 * worked out from progress and the row's goal at each call, so a different goal in the table
 * changes what can be taken.
 */
#include "src/features/mission/mission/mission_info_mgr.h"

#include <cstdint>

#include "src/features/mission/mission/mission_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_mission::mission::mission_info_mgr_saved_data>;

namespace ns_mission::mission {

mission_info_mgr& mission_info_mgr::instance() {
  static mission_info_mgr mgr;
  return mgr;
}

bool mission_info_mgr::update_value(mission_enum::index in_index, int in_value) {
  if (in_index == mission_enum::index::NONE || in_value <= 0) return false;
  const std::shared_ptr<mission_data> row = mission_mgr::instance().get_data(in_index);
  if (!row) return false;
  switch (row->add_type()) {
    case mission_enum::add_type::ADD: return add_value(in_index, in_value);
    case mission_enum::add_type::SET: return set_value(in_index, in_value);
    default: return false;
  }
}

mission_info& mission_info_mgr::record_of(mission_enum::index in_index) {
  std::shared_ptr<mission_info> info = data_.items.get_item(in_index);
  if (!info) {
    info = std::make_shared<mission_info>();
    info->index_ = in_index;
    data_.items.add(in_index, info);
  }
  // The reference stays valid after the local pointer goes, because the store keeps its own share
  // of the record.
  return *info;
}

bool mission_info_mgr::add_value(mission_enum::index in_index, int in_value) {
  if (in_value < 1 || static_cast<int>(in_index) < 0) return false;
  mission_info& info = record_of(in_index);
  // Comparing with the room left avoids overflowing the sum: at progress 2147483600 a report of
  // 100 exceeds the room of 47, so the progress stops at 2147483647.
  info.progress_value_ = in_value > INT32_MAX - info.progress_value_ ? INT32_MAX : info.progress_value_ + in_value;
  save(false);
  mission_mgr::instance().dispatch_refresh(in_index);
  return true;
}

bool mission_info_mgr::set_value(mission_enum::index in_index, int in_value) {
  if (in_value < 1 || static_cast<int>(in_index) < 0) return false;
  mission_info& info = record_of(in_index);
  // Progress only rises here: at 30, a report of 20 ends without a save or refresh, while 45 is
  // stored as 45.
  if (info.progress_value_ >= in_value) return false;
  info.progress_value_ = in_value;
  save(false);
  mission_mgr::instance().dispatch_refresh(in_index);
  return true;
}

std::shared_ptr<mission_info> mission_info_mgr::get_item(mission_enum::index in_index, bool in_is_add) {
  if (static_cast<int>(in_index) < 0) return nullptr;
  if (!in_is_add) return data_.items.get_item(in_index);
  record_of(in_index);
  return data_.items.get_item(in_index);
}

int mission_info_mgr::get_complete_count(const mission_data* in_row, const mission_info* in_record) {
  if (!in_row || !in_record) return -1;
  // Whole completions in integers: a single-precision quotient rounds large progress up.
  if (in_row->complete_value() < 1 || in_record->progress_value_ < 1) return 0;
  // Progress 25 with a goal of 10 gives 2; the remaining 5 stay in the record.
  return in_record->progress_value_ / in_row->complete_value();
}

int mission_info_mgr::get_complete_count(const mission_info* in_record) const {
  if (!in_record) return -1;
  // The temporary shared pointer lives until the full expression ends, so the raw row pointer
  // holds for the whole call.
  return get_complete_count(mission_mgr::instance().get_data(in_record->index_).get(), in_record);
}

int mission_info_mgr::take_enable_count() const {
  int n = 0;
  for (mission_enum::index key : data_.items.index_list()) {
    // Counts missions, not completions: a record with five ready adds one.
    if (get_complete_count(data_.items.get_item(key).get()) > 0) ++n;
  }
  return n;
}

std::shared_ptr<ns_reward::reward_data> mission_info_mgr::make_reward_data(const mission_data* in_row,
                                                                           const mission_info* in_record) {
  const int completions = get_complete_count(in_row, in_record);
  if (completions < 1) return nullptr;
  const ns_reward::reward_data& one = in_row->reward_data();
  // Widening before the multiplication keeps large totals exact: 100000 times 50000 completions is
  // 5000000000, beyond 32 bits.
  return std::make_shared<ns_reward::reward_data>(one.type(), one.index(),
                                                  one.value() * static_cast<std::int64_t>(completions));
}

bool mission_info_mgr::take_reward(const mission_data* in_row, mission_info* in_record) {
  const std::shared_ptr<ns_reward::reward_data> reward = make_reward_data(in_row, in_record);
  if (!reward) return false;
  const int completions = get_complete_count(in_row, in_record);
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  // The grant comes before any change to the record, so a refusal leaves the progress ready for
  // another try.
  if (!rewards.take_using_data(reward.get(), true, true)) {
    ns_notice::notice_mgr::instance().show_error_notice("mission_info_mgr. take_reward false");
    return false;
  }
  in_record->level_ = completions > INT32_MAX - in_record->level_ ? INT32_MAX : in_record->level_ + completions;
  // With level 1, progress 25 and goal 10, the level becomes 3 and the progress 5. The product
  // cannot overflow, since it is no larger than the progress it was divided from.
  in_record->progress_value_ -= completions * in_row->complete_value();
  save(false);
  mission_mgr::instance().dispatch_refresh(in_row->index());
  rewards.show_take_notice(reward.get());
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

bool mission_info_mgr::save(bool in_is_direct) const {
  return save_request::request(ns_save_data::save_data_enum::type::MISSION, ns_timer::timer_enum::type::SAVE_DELAY_MISSION,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_mission::mission
