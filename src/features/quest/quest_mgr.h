// ns_quest::quest_mgr: the quest chain's table lookups. So far the one the stage rules ask when a
// stage is cleared: which quest has that stage as its target. Plain process-wide manager.
#pragma once

#include <string>

#include "src/framework/core/event.h"
#include "src/features/quest/quest_enum.h"

namespace ns_quest {

class quest_mgr {
 public:
  static constexpr const char* TAG = "ns_quest.quest_mgr";

  static quest_mgr& instance();

  // The quest whose target is that stage; NONE for an argument of 0 or less or no such quest.
  // least form: the quest table comes with the quests; until it is loaded no quest names a stage.
  quest_enum::index get_stage_clear_quest_index(int in_lv, int in_chapter, int in_stage) const;

  // The chain moved (a quest's counter rose); the menu's red dots listen.
  ns_custom::event<void()> event_refresh;
  bool dispatch_refresh() const { return event_refresh.raise(); }
  // The quest that opens the contents behind it (the account reset among them).
  static constexpr quest_enum::index CONTENTS_OPEN_QUEST = quest_enum::index::STAGE_CLEAR_1_10;
  // True once the chain's current quest lies beyond that quest; otherwise false and, with
  // in_need_notice, the error notice "COUPON_ERROR_QUEST" naming it.
  bool check_complete_to_contents_open(bool in_need_notice) const;
  // The quest's name as the player reads it.
  // least form: no quest table yet, so a quest's name is the language text "QUEST_NAME_<index>".
  std::string str_quest_name(quest_enum::index in_index) const;

 private:
  quest_mgr() = default;
};

}  // namespace ns_quest
