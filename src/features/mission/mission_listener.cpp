/*
 * Translates hub events into mission reports and keeps no state between them. Hero, soldier and
 * hunt events go through update_value, where the table row decides how the value counts; wave and
 * play-time events add straight to the daily records. The handlers ignore the results, so a
 * repeatable mission without a table row simply counts nothing.
 */
#include "src/features/mission/mission_listener.h"

#include <algorithm>
#include <cstdint>

#include "src/features/mission/daily/mission_daily_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_mission {

// One list serves both adding and removing, so a handler entered here is connected and
// disconnected by the same line.
void mission_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_hero_levelup, this, &mission_listener::onHeroLevelup);
  ns_custom::subscribe(in_add, hub.event_soldier_levelup, this, &mission_listener::onSoldierLevelup);
  ns_custom::subscribe(in_add, hub.event_wave_clear, this, &mission_listener::onWaveClear);
  ns_custom::subscribe(in_add, hub.event_play_second, this, &mission_listener::onPlaySecond);
  ns_custom::subscribe(in_add, hub.event_monster_hunt, this, &mission_listener::onMonsterHunt);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &mission_listener::onGameSceneRefresh);
}

void mission_listener::onHeroLevelup(int, std::int64_t in_levels, bool) {
  // The 64-bit count is capped before narrowing: 3000000000 levels become 2147483647, where a
  // plain cast would give a negative value that update_value refuses.
  mission::mission_info_mgr::instance().update_value(mission::mission_enum::index::LEVELUP_HERO,
                                                     static_cast<int>(std::min<std::int64_t>(in_levels, INT32_MAX)));
}

void mission_listener::onSoldierLevelup(int) {
  mission::mission_info_mgr::instance().update_value(mission::mission_enum::index::LEVELUP_SOLDIER, 1);
}

void mission_listener::onWaveClear() {
  using index = daily::mission_daily_enum::index;
  // Each of these missions has its own progress under its own key, so a single clear has to be
  // added to all seven.
  for (index m : {index::STAGE_CLEAR_1, index::STAGE_CLEAR_2, index::STAGE_CLEAR_3, index::STAGE_CLEAR_4,
                  index::STAGE_CLEAR_5, index::STAGE_CLEAR_6, index::STAGE_CLEAR_7}) {
    daily::mission_daily_info_mgr::instance().add_value(m, 1);
  }
}

void mission_listener::onPlaySecond() {
  daily::mission_daily_info_mgr::instance().add_value(daily::mission_daily_enum::index::PLAY_TIME, 1);
}

void mission_listener::onMonsterHunt(int in_monster_type) {
  using type = ns_unit::monster::monster_enum::type;
  switch (static_cast<type>(in_monster_type)) {
    case type::NORMAL: mission::mission_info_mgr::instance().update_value(mission::mission_enum::index::HUNT_MONSTER, 1); break;
    case type::VORUN: mission::mission_info_mgr::instance().update_value(mission::mission_enum::index::HUNT_VORUN, 1); break;
    // Other monster types count toward no mission.
    default: break;
  }
}

void mission_listener::onGameSceneRefresh(bool in_is_init) {
  // Later refreshes of the same scene do not ask again.
  if (in_is_init) daily::mission_daily_connect_mgr::instance().refresh();
}

}  // namespace ns_mission
