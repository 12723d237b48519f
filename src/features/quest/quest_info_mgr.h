// ns_quest::quest_info_mgr: the player's place in the quest chain (save kind QUEST): the current
// quest (-1 until the chain starts), its counter and whether it started. Lazy process-wide singleton, main thread only.
// least form: no chain rules or saving (they come with the quests).
#pragma once

#include <cstdint>

#include "src/core/record_store.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"

namespace ns_quest {

class quest_info_mgr : public record_store<quest_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_quest.quest_info_mgr";

  static quest_info_mgr& instance();

  std::int32_t current_index() const { return data_.current_index; }
  std::int32_t current_count() const { return data_.current_count; }
  bool did_start() const { return data_.did_start; }

  // A step of progress towards a quest: false for NONE or a count of 0 or less; otherwise true,
  // and the counter rises by one (whatever the count) when that quest is the current one and has
  // started.
  bool add_count(quest_enum::index in_index, std::int64_t in_count);

 private:
  quest_info_mgr() = default;
};

}  // namespace ns_quest
