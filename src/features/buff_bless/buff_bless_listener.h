// ns_buff_bless::buff_bless_listener: what the blessings hear from the hub: the first clear that
// reaches level 1, chapter 1, stage BUFF_GOLDY_ENABLE_STAGE opens the gold blessing (a refresh with
// its notice), and every refresh of the main stage refreshes it. Subscribed by the registrar; lives
// for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_buff_bless {

class buff_bless_listener final : public ns_custom::callback::ProcessListener<buff_bless_listener> {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_listener";

  void onStageFirstClear(int in_lv, int in_chapter, int in_stage);
  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<buff_bless_listener>;
  buff_bless_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_buff_bless
