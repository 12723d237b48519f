// ns_mission::mission_listener: what the missions count from the hub: the hero levels bought
// (LEVELUP_HERO), each soldier level-up (LEVELUP_SOLDIER) and each monster killed (HUNT_MONSTER
// for a normal one, HUNT_VORUN for a vorun); each won main-stage wave (the seven daily
// STAGE_CLEAR missions) and each second of play (the daily PLAY_TIME). Entering the game scene
// asks the server whether the day's missions reset. Subscribed by the registrar; lives for the
// process. Main thread only.
#pragma once

#include <cstdint>

#include "src/framework/core/subscription.h"

namespace ns_mission {

class mission_listener final : public ns_custom::callback::ProcessListener<mission_listener> {
 public:
  static constexpr const char* TAG = "ns_mission.mission_listener";

  void onHeroLevelup(int in_levelup_index, std::int64_t in_levels, bool in_is_max);
  void onSoldierLevelup(int in_soldier_index);
  void onWaveClear();
  void onPlaySecond();
  void onMonsterHunt(int in_monster_type);
  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<mission_listener>;
  mission_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_mission
