// ns_quest::quest_info_mgr: the player's place in the quest chain (save kind QUEST): the current
// quest (-1 until the chain starts), its counter and whether it started. Lazy process-wide singleton, main thread only.
// least form: no chain rules (they come with the quests); the record is saved as it stands.
#pragma once

#include <cstdint>

#include "src/framework/core/event.h"
#include "src/framework/core/record_store.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"

namespace ns_quest {

class quest_info_mgr : public record_store<quest_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_quest.quest_info_mgr";

  static quest_info_mgr& instance();

  // A fresh record and no guide step.
  void init() {
    record_store::init();
    current_step_ = quest_enum::step::NONE;
  }

  std::int32_t current_index() const { return static_cast<std::int32_t>(data_.current_index); }
  std::int32_t current_count() const { return data_.current_count; }
  bool did_start() const { return data_.did_start; }

  // A step of progress towards a quest: false for NONE or a count of 0 or less; otherwise true,
  // and the counter rises by one (whatever the count) when that quest is the current one and has
  // started.
  bool add_count(quest_enum::index in_index, std::int64_t in_count);
  // The quest lies before the current one in the chain; false for NONE.
  bool did_complete(quest_enum::index in_index) const {
    return in_index != quest_enum::index::NONE && current_index() > static_cast<std::int32_t>(in_index);
  }

  // least form: without the quest table no quest has a goal, so a started quest stays ING and
  // COMPLETE never comes. NONE without a current quest, READY before it started.
  quest_enum::state current_state() const;
  // The guide step of the current quest (not saved); NONE until a screen moves it.
  quest_enum::step current_step() const { return current_step_; }
  // Moves the guide of the current quest while it is in progress and raises event_guide_refresh;
  // false for NONE, another quest or a quest not in progress.
  bool set_step(quest_enum::index in_index, quest_enum::step in_step);
  ns_custom::event<void()> event_guide_refresh;

 private:
  quest_info_mgr() = default;

  quest_enum::step current_step_ = quest_enum::step::NONE;
};

}  // namespace ns_quest
