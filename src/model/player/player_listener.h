// ns_user::player_listener: what the player's data hears from the hub: each second of play goes
// onto the play record, and the wallet pays a nickname change the server took
// (util_user_account::NICKNAME_CHANGE_PRICE star stones). Subscribed by the registrar; lives for
// the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_user {

class player_listener final : public ns_custom::callback::ProcessListener<player_listener> {
 public:
  static constexpr const char* TAG = "ns_user.player_listener";

  void onPlaySecond();
  void onNicknameChangeSucc();

 private:
  friend class ProcessListener<player_listener>;
  player_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_user
