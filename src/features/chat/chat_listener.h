// ns_chat::chat_listener: what the chat hears from the hub: a relogin that reset the save kinds
// drops the messages and the rankings; each refresh of the game scene (its start, a return from
// the background) and each start of a dungeon or raid battle scene polls the ticker at once and
// every 10 s after. Subscribed by the registrar; lives for the process. Main
// thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_chat {

class chat_listener final : public ns_custom::callback::ProcessListener<chat_listener> {
 public:
  static constexpr const char* TAG = "ns_chat.chat_listener";

  void onReloginReset();
  void onGameSceneRefresh(bool in_is_init);
  void onSceneStart();

 private:
  friend class ProcessListener<chat_listener>;
  chat_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_chat
