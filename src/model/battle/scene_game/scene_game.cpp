#include "src/model/battle/scene_game/scene_game.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/scene_game/background.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/scene_game/state_bridge.h"
#include "src/model/battle/scene_game/ui_scene.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_scene_game {

scene_game::~scene_game() { game_event_mgr::instance().event_app_focus.remove(this, &scene_game::onAppFocus); }

void scene_game::set_background(background* in_background) { background_ = in_background; }

ns_scene_game::controller* scene_game::controller_concrete() const {
  return dynamic_cast<ns_scene_game::controller*>(controller_.get());
}

bool scene_game::init_internal() {
  util_mgr::instance().check_null(TAG, background_.get(), "background");
  brain_ = std::make_unique<ns_scene_game::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_game::controller>(this);
  ui_scene_ = ns_custom::callback::CustomCallback::make<ui_scene>(true);
  ui_scene_->add_event();
  game_event_mgr::instance().event_app_focus.add(this, &scene_game::onAppFocus);
  ns_stage::stage_info_mgr::instance().reset_prev_chapter();
  refresh(true);
  set_after_scene_change();
  return true;
}

bool scene_game::refresh(bool in_is_init) const {
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_start();
  // The features refresh what the server keeps for the main stage: the rankers near the player,
  // the gold blessing, the time away (on entering from the login and on each return from the
  // background), the seasonal events (the general refresh again every 600 s, and the santa_slime2
  // event's time), and on entering the daily missions' reset, the waiting mail's count, the
  // running period goods, the attendance state, the cards left on finished trophies paid back
  // and the current quest completed when its goal already holds; the chat ticker polls at once
  // and starts its refresh timer.
  game_event_mgr::instance().dispatch_game_scene_refresh(in_is_init);
  return true;
}

bool scene_game::set_after_scene_change() const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  using scene = ns_scene::scene_enum::index;
  const scene prev = scenes->prev_scene_index();
  if (prev == scene::LOGIN || prev == scene::DATA_LOAD) {
    // The login's version check let an older client in: the optional update is offered here.
    if (game_info_mgr::instance().version_state() == logic::enums::VERSION_STATE::NEED_MINOR_UPDATE) {
      ns_network::session::instance().show_update_minor_popup();
    }
    // PvP reports its kept result and takes its rewards on entry by itself, as it reports a battle
    // and reopens its lobby on the way back, and the raid asks for its ended season's reward (their
    // listeners hear the game scene's refresh).
    return true;
  }
  return prev == scene::PVP_BASIC;
}

bool scene_game::reset(bool in_use_reset_time) {
  ns_stage::stage_info_mgr::instance().check_add_next_lv();
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_game::set_state_after_reset(bool in_use_reset_time) {
  (void)in_use_reset_time;
  battle_mgr& battle = battle_mgr::instance();
  if (battle.is_sleep_mode_reserved()) {
    battle.set_is_sleep_mode_reserved(false);
    battle.set_is_sleep_mode(true);
  }
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  if (place.is_chapter_changed() || place.is_current_vorun_battle() || place.is_prev_vorun_battle()) {
    return change_state(state_type::CHAPTER_LOAD, state_type::NONE);
  }
  return change_state(state_type::SETTING, state_type::NONE);
}

bool scene_game::check_delay_scene() {
  if (++delay_scene_count_ < DELAY_SCENE_CYCLES) return false;
  delay_scene_count_ = 0;
  return true;
}

bool scene_game::gc_collect_check() {
  if (++gc_collect_check_count_ < GC_COLLECT_CYCLES) return false;
  gc_collect_check_count_ = 0;
  return game_mgr::instance().gc_collect(false);
}

bool scene_game::next_stage() {
  if (!controller_) return false;
  if (check_delay_scene()) {
    battle_mgr& battle = battle_mgr::instance();
    battle.set_is_sleep_mode_reserved(battle.is_sleep_mode());
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->change_scene(ns_scene::scene_enum::index::ABUSING_DELAY, false, true, true, false);
  }
  controller_->reset_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  reset_basic_info(true);
  refresh_sound();
  gc_collect_check();
  return set_state_after_reset(false);
}

bool scene_game::refresh_sound() {
  ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance();
  if (!sounds) return false;
  using bgm = ns_sound::sound_enum::bgm_type;
  const bool is_vorun = ns_stage::stage_info_mgr::instance().is_current_vorun_battle();
  return sounds->play_bgm(is_vorun ? bgm::VORUN_1 : bgm::NORMAL_1, false);
}

bool scene_game::dispose_ui_scene() {
  if (!ui_scene_) return false;
  ui_scene_->dispose();
  ui_scene_.reset();
  return true;
}

void scene_game::onAppFocus(bool in_has_focus) {
  if (!in_has_focus) return;
  // least form: no rewarded advert plays yet, so none holds the check back (they come with the
  // adverts).
  ns_network::session::instance().check_exception(nullptr, {}, false);
  // The answer may come after the scene is gone.
  const engine::ref<scene_game> self(this);
  game_connect_mgr::instance().time_get(
      [self](const obj_list&) {
        if (const scene_game* scene = self.get()) scene->onTimeGetAns();
      },
      {});
}

void scene_game::dispose() {
  game_event_mgr::instance().event_app_focus.remove(this, &scene_game::onAppFocus);
  scene_ingame_abstract::dispose();
  dispose_ui_scene();
}

}  // namespace ns_scene_game
