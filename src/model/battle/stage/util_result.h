// ns_stage::util_result: what a won or lost wave does to the campaign: the next wave, the boss or
// a loop back to wave 1, the next stage (several at once for a new player's first clears), the
// next chapter after stage 100, the furthest point, the hero's exp, the auto save; after a lost
// boss, wave 1 with the retry countdown and the switch from SEMI_AUTO to MANUAL. What the
// features make of a clear (the stage-clear quest, the daily missions, the chapter badges, the
// gold blessing, the ranking, the newbie notice) they hear from the hub's reports, each raised
// where the clear reaches it and before the auto save. Owned by stage_mgr; its only state lives
// within one set_clear.
#pragma once

#include <memory>

#include "src/model/battle/stage/stage_info.h"

namespace ns_stage {

class util_result {
 public:
  static constexpr const char* TAG = "ns_stage.util_result";
  // The furthest stage step a clear may take.
  static constexpr int STAGE_ADD_MAX = 5;

  // A wave was won: false, nothing changed, when the current level has no entry.
  bool set_clear();
  // A wave was lost; true.
  bool set_fail();
  // The hero's exp for the current stage, and the hero roster's delayed save; false without the
  // hero or with no exp.
  bool take_exp() const;
  // After a won boss wave; false for no entry.
  bool set_next_stage(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear);
  // The stage step before clamping: 1 but for a first clear, which takes the newbie stage pass
  // when it is 2 or more; -1 for no entry.
  int get_stage_add(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear,
                    int in_current_stage) const;
  // After stage 100; false for no entry.
  bool set_next_chapter(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear);
  // The current chapter is at or beyond the entry's furthest one; false for no entry.
  bool is_last_chapter(const std::shared_ptr<stage_info>& in_stage_info) const;
  // Set during one set_clear when the stage advanced by 2 or more.
  bool is_stage_pass() const { return is_stage_pass_; }

 private:
  bool is_stage_pass_ = false;
};

}  // namespace ns_stage
