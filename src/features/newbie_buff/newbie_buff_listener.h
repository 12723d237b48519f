// ns_newbie_buff::newbie_buff_listener: what the newbie buff hears from the hub: the notice of
// stages passed at once shows and hides (its event_notice_visible). Subscribed by the registrar;
// lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_newbie_buff {

class newbie_buff_listener final : public ns_custom::callback::ProcessListener<newbie_buff_listener> {
 public:
  static constexpr const char* TAG = "ns_newbie_buff.newbie_buff_listener";

  void onStagePassNoticeVisible(bool in_is_visible);

 private:
  friend class ProcessListener<newbie_buff_listener>;
  newbie_buff_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_newbie_buff
