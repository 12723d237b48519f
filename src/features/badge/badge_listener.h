// ns_badge::badge_listener: which badges the hub's reports award: a play record at its badge's
// threshold, and the first clear of the last chapter of the first lap on level 1 (CLEAR_LV_1) or on
// the last level (CLEAR_LV_12). Subscribed by the registrar; lives for the process. Main thread
// only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_badge {

class badge_listener final : public ns_custom::callback::ProcessListener<badge_listener> {
 public:
  static constexpr const char* TAG = "ns_badge.badge_listener";

  void onRecordBadgeReach(int in_badge_index);
  void onChapterFirstClear(int in_lv, int in_chapter);

 private:
  friend class ProcessListener<badge_listener>;
  badge_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_badge
