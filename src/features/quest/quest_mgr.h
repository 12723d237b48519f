// ns_quest::quest_mgr: the quest chain's facade: the table's rows, taking the current quest's
// reward, the guide's first step of each quest, the quest a stage clear counts for, the contents
// gate, and the two refresh events (the chain moved; the guide moved), each raised at most once a
// frame however many reports arrive. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/util_complete_already.h"
#include "src/framework/core/event.h"

namespace ns_quest {

class quest_mgr {
 public:
  static constexpr const char* TAG = "ns_quest.quest_mgr";

  static quest_mgr& instance();

  // The row of that quest; null for none.
  std::shared_ptr<quest_data> get_data(int in_index) const;
  std::shared_ptr<quest_data> get_data(quest_enum::index in_index) const { return get_data(static_cast<int>(in_index)); }

  // Grants the COMPLETE quest's reward and moves on to the next quest; false (the quest stays
  // COMPLETE) when the state is not COMPLETE or the grant was refused, which shows the error toast.
  bool take_reward();
  // The already-met check of the current quest, as the game scene runs it once at its start.
  bool check_complete_already() { return util_complete_already_.check_complete(); }
  const util_complete_already& complete_already() const { return util_complete_already_; }
  // The guide step a quest starts at; NONE for a stage-clear quest, a quest without a row, or one
  // without a guide.
  quest_enum::step get_start_step(quest_enum::index in_index) const;
  // The first quest, in the chain's order, whose target is that stage; NONE for an argument of 0
  // or less, no table or no such quest.
  quest_enum::index get_stage_clear_quest_index(int in_lv, int in_chapter, int in_stage) const;

  // True once the chain's current quest lies beyond the contents quest; otherwise false and,
  // with in_need_notice, the error notice "COUPON_ERROR_QUEST" naming it.
  bool check_complete_to_contents_open(bool in_need_notice) const;
  // The quest's title as the player reads it; "" without a row.
  std::string str_quest_name(quest_enum::index in_index) const;

  // The chain moved (the current quest, its count or its state). Raised one frame later, once.
  ns_custom::event<void()> event_refresh;
  // false when nobody listens; else the answer of the one-frame timer (raised at once without one).
  bool dispatch_refresh() const;
  // The guide step moved. Raised one frame later, once.
  ns_custom::event<void()> event_guide_refresh;
  bool dispatch_guide_refresh() const;

 private:
  quest_mgr() = default;

  util_complete_already util_complete_already_;
};

}  // namespace ns_quest
