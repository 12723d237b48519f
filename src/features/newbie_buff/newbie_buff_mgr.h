// ns_newbie_buff::newbie_buff_mgr: the newbie buff's rule: on difficulty level 1 a first clear in
// chapters 1 to 5 moves the player several stages ahead (the "stage pass"), and the notice event
// the HUD shows after such a pass. The stage rules do the advance (they ask the stage pass as their
// ns_stage::stage_pass_source); the HUD button and the overview popup explain it. Plain
// process-wide manager, no state.
#pragma once

#include <string>

#include "src/framework/core/event.h"
#include "src/model/battle/stage/stage_pass_source.h"

namespace ns_newbie_buff {

class newbie_buff_mgr final : public ns_stage::stage_pass_source {
 public:
  static constexpr const char* TAG = "ns_newbie_buff.newbie_buff_mgr";
  using delegate_notice_visible = void(bool in_is_visible);

  static newbie_buff_mgr& instance();

  ns_custom::event<delegate_notice_visible> event_notice_visible;
  // False when nobody listens.
  bool dispatch_notice_visible(bool in_is_visible) const { return event_notice_visible.raise(in_is_visible); }

  // Stages advanced per first clear on level 1: chapter 1 from stage 11 on 4, chapters 2 and 3
  // 3, chapters 4 and 5 2; -1 elsewhere and for any argument below 1.
  int get_stage_pass(int in_lv, int in_chapter, int in_stage) const override;
  // The same at the furthest point of level 1; -1 while level 1 has no record.
  int get_stage_pass() const;
  // The HUD button shows on level 1 while a first clear there passes more than one stage.
  bool is_button_visible() const;
  // Opens the overview popup NEWBIE_BUFF_OVERVIEW.
  bool show_overview() const;
  // The overview's text: the level-1 record's chapter, then the stages a first clear skips; ""
  // outside the GAME scene, off level 1 or without a level-1 record.
  std::string str_overview() const;

 private:
  newbie_buff_mgr() = default;
};

}  // namespace ns_newbie_buff
