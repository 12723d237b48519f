/*
 * Shows one boss's hit points beside the battle clock. reset() picks the boss from the enemy team,
 * fills the widgets and keeps the unit's id; from then on the hit-point handler accepts refreshes
 * of that id alone, and the clock handler redraws the time left against duration_max(). Both
 * handlers ignore events while the component is inactive, so the gauge has to be shown after
 * reset() to follow the fight. Death, a clock at zero or an accepted give-up hides it.
 */
#include "src/model/battle/scene_ingame/ui/boss_gauge_time.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

namespace {

using scene_index = ns_scene::scene_enum::index;

scene_index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : scene_index::NONE;
}

}  // namespace

void boss_gauge_time::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, hp_gauge_.get(), "hp_gauge");
  u.check_null(TAG, time_gauge_.get(), "time_gauge");
  init();
  add_event();
}

bool boss_gauge_time::add_event() {
  if (!boss_gauge_abstract::add_event()) return false;
  battle_mgr::instance().event_boss_gauge_hp_refresh.add(this, &boss_gauge_time::onHpRefresh);
  game_event_mgr::instance().event_battle_time_refresh.add(this, &boss_gauge_time::onBattleTimeRefresh);
  return true;
}

bool boss_gauge_time::remove_event() {
  if (!boss_gauge_abstract::remove_event()) return false;
  battle_mgr::instance().event_boss_gauge_hp_refresh.remove(this, &boss_gauge_time::onHpRefresh);
  game_event_mgr::instance().event_battle_time_refresh.remove(this, &boss_gauge_time::onBattleTimeRefresh);
  return true;
}


ns_unit::unit* boss_gauge_time::get_boss() {
  const ns_team::util_team_abstract* enemy = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  if (!enemy) return nullptr;
  for (ns_unit::unit* u : enemy->get_unit_list(nullptr, false, true)) {
    // The first match wins, so the order of the team's list decides among several bosses.
    if (u && ns_unit::unit_mgr::instance().is_boss(u)) return u;
  }
  return nullptr;
}

// The raid is tested first and gets 60 seconds whatever else holds. A dungeon with a limit of 45
// gives 45; a missing scene component or a limit of 0 falls through to 30.
float boss_gauge_time::duration_max() {
  if (current_scene() == scene_index::RAID_NIGHTCAT) return 60.0f;
  // A dungeon run's gauge runs over the dungeon's own limit.
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_current_scene_dungeon()) {
    const engine::app* a = engine::app::current();
    engine::game_object* obj = a ? a->find(ns_scene::scene_builders::CONTROLLER_NAME) : nullptr;
    const auto* scene = obj ? obj->get_component<ns_scene_ingame::scene_ingame_abstract>() : nullptr;
    if (scene && scene->time_limit() > 0.0f) return scene->time_limit();
  }
  return 30.0f;
}

// A false return comes before any write, so the widgets and the kept id stay as they were.
bool boss_gauge_time::reset() {
  if (current_scene() == scene_index::PVP_BASIC) return false;
  ns_unit::unit* boss = get_boss();
  if (!boss || boss->unit_type() != ns_unit::unit_enum::unit_type::MONSTER) return false;
  set_pic(boss->index());
  set_hp_gauge(*boss);
  // Equal arguments start the clock gauge full, for example 30 of 30.
  set_time_gauge(duration_max(), duration_max());
  unit_id_ = boss->id();
  return true;
}

void boss_gauge_time::onHpRefresh(ns_unit::unit* in_unit) {
  // The id test drops refreshes of other units; without it their hit points would be drawn as the
  // boss's.
  if (!is_active_and_enabled() || !in_unit || in_unit->id() != unit_id_) return;
  if (in_unit->is_dead()) {
    hide();
    return;
  }
  set_hp_gauge(*in_unit);
}

void boss_gauge_time::onBattleTimeRefresh(float in_time) {
  if (!is_active_and_enabled()) return;
  if (in_time <= 0.0f) {
    hide();
    return;
  }
  // The maximum is looked up again at each tick; a 30-second fight with 15 left draws 15 of 30.
  set_time_gauge(in_time, duration_max());
}

void boss_gauge_time::onGiveupClick() {
  if (current_scene() != scene_index::GAME) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The result tells whether the request was taken; when it was not, the gauge stays up and an
  // error notice appears.
  if (game_event_mgr::instance().dispatch_giveup()) {
    hide();
  } else {
    ns_notice::notice_mgr::instance().show_error_notice("");
  }
}

bool boss_gauge_time::set_time_gauge(float in_time, float in_max) {
  if (in_time <= 0.0f || !time_gauge_) return false;
  time_gauge_->set_text(ns_time::time_mgr::instance().str_stopwatch(in_time));
  return time_gauge_->set_info(in_time, in_max);
}

}  // namespace ns_scene_ingame
