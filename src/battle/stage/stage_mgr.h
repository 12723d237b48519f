// ns_stage::stage_mgr: the main stage's rules facade. So far it answers whether a point of the
// campaign was cleared and names levels and chapters; the stage rules themselves come with the
// main stage. Plain process-wide manager, main thread only.
#pragma once

#include <string>

namespace ns_stage {

class stage_mgr {
 public:
  static constexpr const char* TAG = "ns_stage.stage_mgr";

  static stage_mgr& instance();

  // The player's record on that level has passed the point (stage_info_mgr::is_clear); false for
  // non-positive arguments or a locked level.
  bool is_clear_already(int in_lv, int in_chapter, int in_stage) const;
  // "STAGE_LV" / "CHAPTER" with "{0}" the number; "" below 1.
  std::string str_lv(int in_lv) const;
  std::string str_chapter(int in_chapter) const;

 private:
  stage_mgr() = default;
};

}  // namespace ns_stage
