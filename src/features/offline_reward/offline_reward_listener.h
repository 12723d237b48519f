// ns_offline_mode::offline_reward_listener: what the offline reward hears: entering the game
// scene from the login or the data load, and each return from the background outside an advert,
// asks the server how long the player was away; the doubled offer's advert ending tells the rules
// whether it paid. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/features/ad/ad_enum.h"
#include "src/framework/core/subscription.h"

namespace ns_offline_mode {

class offline_reward_listener final : public ns_custom::callback::ProcessListener<offline_reward_listener> {
 public:
  static constexpr const char* TAG = "ns_offline_mode.offline_reward_listener";

  void onGameSceneRefresh(bool in_is_init);
  void onAdWatchFinished(ns_ad::ad_enum::index in_type, bool in_is_granted);

 private:
  friend class ProcessListener<offline_reward_listener>;
  offline_reward_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_offline_mode
