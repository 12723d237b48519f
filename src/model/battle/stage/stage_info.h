// ns_stage::stage_info: the furthest point reached on one unlocked level: its furthest chapter and
// the next stage to play there (every stage below it, and every stage of a lower chapter, counts
// as cleared). Held by stage_info_mgr.
#pragma once

namespace ns_stage {

class stage_info {
 public:
  explicit stage_info(int in_lv) : lv_(in_lv) {}

  int lv() const { return lv_; }
  int chapter = 1;
  int stage = 1;

  // The repair after a load: a chapter or stage below 1 becomes 1; then an entry still at stage
  // 1 of the chapter being played on its level takes the stage being played (a record that never
  // tracked the stage inside the current chapter). True.
  bool set_after_load(int in_current_lv, int in_current_chapter, int in_current_stage) {
    if (chapter < 1) chapter = 1;
    if (stage < 1) stage = 1;
    if (stage == 1 && lv_ == in_current_lv && chapter == in_current_chapter) stage = in_current_stage;
    return true;
  }

 private:
  int lv_;
};

}  // namespace ns_stage
