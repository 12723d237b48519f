// ns_quest::quest_info_mgr: the player's place in the quest chain (save kind QUEST): the current
// quest, its counter and whether it started, with the chain's rules: reports count only for the
// current quest in progress, a quest is COMPLETE once its counter reaches the row's count, and
// the chain moves on one quest at a time once the reward is taken. The guide step is not saved:
// every load, start and move sets it anew. Lazy process-wide singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"
#include "src/framework/core/record_store.h"

namespace ns_quest {

class quest_data;

class quest_info_mgr : public record_store<quest_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_quest.quest_info_mgr";

  static quest_info_mgr& instance();

  // Quest 0, count 0, started, its first guide step.
  void init();

  std::int32_t current_index() const { return static_cast<std::int32_t>(data_.current_index); }
  std::int32_t current_count() const { return data_.current_count; }
  bool did_start() const { return data_.did_start; }
  // Each write that changes its field asks for a delayed save.
  void set_current_index(quest_enum::index in_value);
  void set_current_count(std::int32_t in_value);
  void set_did_start(bool in_value);
  // The current quest's row; null past the last quest or without the table.
  std::shared_ptr<quest_data> current_data() const;

  // A report of progress: false (nothing changes) for NONE, a count below 1, another quest than
  // the current one, or a current quest not in progress. Otherwise the counter rises by the count
  // (it may pass the goal), one refresh is asked for, and the completion toast shows when the
  // quest is now COMPLETE.
  bool add_count(quest_enum::index in_index, std::int64_t in_count);
  // The quest lies before the current one in the chain; false for NONE.
  bool did_complete(quest_enum::index in_index) const {
    return in_index != quest_enum::index::NONE && current_index() > static_cast<std::int32_t>(in_index);
  }
  // NONE without a row for the current quest (END among them), READY before it started, ING
  // below the row's count, COMPLETE from it (a count of 0 or less is COMPLETE at once).
  quest_enum::state current_state() const;

  // The guide step of the current quest (not saved).
  quest_enum::step current_step() const { return current_step_; }
  void set_current_step(quest_enum::step in_step) { current_step_ = in_step; }
  // Moves the guide of the current quest while it is in progress and asks for a guide refresh;
  // false for NONE, another quest or a quest not in progress.
  bool set_step(quest_enum::index in_index, quest_enum::step in_step);
  // The current quest's first guide step; true.
  bool reset_step();

  // On to the next quest, started, counter 0: when its goal already holds it is COMPLETE at once
  // (its toast and refresh raised by the report); otherwise its first step, a refresh, the rule
  // for entering it and a save at once. True.
  bool next_quest();
  // Entering SKILL_USE turns the automatic skill use off, so that the player uses one by hand;
  // false for any other quest.
  bool set_after_start();
  // The toast "QUEST_COMPLETE_NOTI" with the current quest's title; false without a row.
  bool show_complete_noti() const;

  // The saved record read in: false (state unchanged) for absent or unreadable bytes; an unset
  // current quest restarts the chain at quest 0. The guide step is set anew.
  bool load_from_data(std::span<const std::uint8_t> in_bytes);
  // Writes the QUEST file now or after the save delay; false without the save-data manager.
  bool save(bool in_is_direct) const;

 private:
  // A new player, whose QUEST file is written from this state at the first start, begins the
  // chain at its first quest, started.
  quest_info_mgr() { data_ = quest_info_mgr_saved_data{quest_enum::index::HUNT_NORMAL_1, 0, true}; }

  quest_enum::step current_step_ = quest_enum::step::NONE;
};

}  // namespace ns_quest
