/*
 * Keeps one saved record (quest, counter, started flag) and one unsaved guide step, and derives
 * the quest's state from the record and the quest's table row each time it is asked. Progress
 * enters through add_count, which writes the counter, asks quest_mgr for a refresh and shows the
 * toast on completion. Taking the reward leads to next_quest, which rewrites the whole record.
 * Each setter that changes its field asks for a delayed save, so callers of the setters need not
 * save themselves.
 */
#include "src/features/quest/quest_info_mgr.h"

#include <algorithm>
#include <limits>

#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_quest::quest_info_mgr_saved_data>;

namespace ns_quest {

quest_info_mgr& quest_info_mgr::instance() {
  static quest_info_mgr mgr;
  return mgr;
}

// Assigns the record directly and not through the setters, so no save is asked for here. The step
// is looked up after the index is in place.
void quest_info_mgr::init() {
  data_ = quest_info_mgr_saved_data{quest_enum::index::HUNT_NORMAL_1, 0, true};
  reset_step();
}

void quest_info_mgr::set_current_index(quest_enum::index in_value) {
  if (data_.current_index == in_value) return;
  data_.current_index = in_value;
  save(false);
}

void quest_info_mgr::set_current_count(std::int32_t in_value) {
  if (data_.current_count == in_value) return;
  data_.current_count = in_value;
  save(false);
}

void quest_info_mgr::set_did_start(bool in_value) {
  if (data_.did_start == in_value) return;
  data_.did_start = in_value;
  save(false);
}

std::shared_ptr<quest_data> quest_info_mgr::current_data() const {
  return quest_mgr::instance().get_data(current_index());
}

quest_enum::state quest_info_mgr::current_state() const {
  // The row is tested before the started flag: past the last quest the flag is still true, and
  // only the absent row makes the state NONE.
  const std::shared_ptr<quest_data> row = current_data();
  if (!row) return quest_enum::state::NONE;
  if (!data_.did_start) return quest_enum::state::READY;
  // With a row count of 3, a counter of 2 is ING and 3 is COMPLETE.
  return data_.current_count < row->count() ? quest_enum::state::ING : quest_enum::state::COMPLETE;
}

bool quest_info_mgr::add_count(quest_enum::index in_index, std::int64_t in_count) {
  if (in_index == quest_enum::index::NONE || in_count < 1 || data_.current_index != in_index ||
      current_state() != quest_enum::state::ING) {
    return false;
  }
  constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
  // Added in 64 bits and capped before narrowing: 2147483000 plus 1000 would be 2147484000 and is
  // stored as 2147483647.
  set_current_count(static_cast<std::int32_t>(std::min(top, data_.current_count + in_count)));
  quest_mgr::instance().dispatch_refresh();
  // The state was ING on entry, so COMPLETE here means that this very report reached the goal.
  // Later reports are refused above, which keeps the toast to one per quest. With a goal of 5, a
  // counter of 4 and a report of 3, the counter becomes 7 and the toast shows.
  if (current_state() == quest_enum::state::COMPLETE) show_complete_noti();
  return true;
}

bool quest_info_mgr::set_step(quest_enum::index in_index, quest_enum::step in_step) {
  if (in_index == quest_enum::index::NONE || in_step == quest_enum::step::NONE) return false;
  if (data_.current_index != in_index || current_state() != quest_enum::state::ING) return false;
  current_step_ = in_step;
  quest_mgr::instance().dispatch_guide_refresh();
  return true;
}

bool quest_info_mgr::reset_step() {
  current_step_ = quest_mgr::instance().get_start_step(data_.current_index);
  return true;
}

bool quest_info_mgr::next_quest() {
  // Relies on the quests' enum values running without gaps in chain order. After the last quest
  // the index has no row, and the state becomes NONE.
  set_current_index(static_cast<quest_enum::index>(current_index() + 1));
  set_current_count(0);
  set_did_start(true);
  quest_mgr& quests = quest_mgr::instance();
  // Comes after the three writes because the check looks at the quest that is current now, and a
  // report counts only once that quest has started.
  if (quests.check_complete_already()) return true;
  reset_step();
  quests.dispatch_refresh();
  set_after_start();
  // The setters above asked only for a delayed save; this one writes the finished move at once.
  save(true);
  return true;
}

bool quest_info_mgr::set_after_start() {
  if (data_.current_index != quest_enum::index::SKILL_USE) return false;
  game_info_mgr::instance().set_is_skill_control_auto(false);
  return true;
}

bool quest_info_mgr::show_complete_noti() const {
  const std::shared_ptr<quest_data> row = current_data();
  if (!row) return false;
  return ns_notice::notice_mgr::instance().show_notice(
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("QUEST_COMPLETE_NOTI"), 0, row->name()));
}

bool quest_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes) {
  if (!record_store::load_from_data(in_bytes)) return false;
  if (data_.current_index == quest_enum::index::NONE) {
    init();
  } else {
    reset_step();
  }
  return true;
}

bool quest_info_mgr::save(bool in_is_direct) const {
  // The same kind, timer and delay are given to the save kind in quest_registration, so a change
  // to one belongs in both.
  return save_request::request(ns_save_data::save_data_enum::type::QUEST, ns_timer::timer_enum::type::SAVE_DELAY_QUEST,
                               0.5f, in_is_direct);
}

}  // namespace ns_quest
