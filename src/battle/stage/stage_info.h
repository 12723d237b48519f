// ns_stage::stage_info: the furthest point reached on one unlocked level: its furthest chapter and
// the next stage to play there (every stage below it, and every stage of a lower chapter, counts
// as cleared).
#pragma once

namespace ns_stage {

class stage_info {
 public:
  explicit stage_info(int in_lv) : lv_(in_lv) {}

  int lv() const { return lv_; }
  int chapter = 1;
  int stage = 1;

 private:
  int lv_;
};

}  // namespace ns_stage
