// ns_message_box::message_box_listener: what the mailbox hears from the hub: after a language
// change the mail texts are fetched again; on first entering the game scene the waiting count is
// asked for. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_message_box {

class message_box_listener final : public ns_custom::callback::ProcessListener<message_box_listener> {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_listener";

  void onStrReset();
  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<message_box_listener>;
  message_box_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_message_box
