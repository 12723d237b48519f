/*
 * Turns player input and game events into the dungeon's pause, exit confirmation, restart, camera
 * glide and departure. Leaving runs in two stages: onSceneChange marks GAME as the next scene and
 * starts the chapter flow, and onCameraArrived later gives the heroes their speed back and asks
 * for the actual scene change. The two stages are linked by the pending mark in game_info_mgr and
 * by hero_vel_reserved_. The states themselves are entered through virtual calls that the derived
 * controller supplies.
 */
#include "src/features/dungeon/scene/controller_dungeon.h"

#include "engine/render/camera.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/dungeon/scene/game_data_dungeon.h"
#include "src/features/dungeon/scene/scene_dungeon.h"
#include "src/features/dungeon/scene/util_reward.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/unit/unit.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_dungeon {

void controller_dungeon::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_dungeon::util_reward>();
}

bool controller_dungeon::add_event() {
  // A false from the base stops here, so the two dungeon events are subscribed only together with
  // the base's own. remove_event mirrors this, and a handler added here needs its matching removal
  // there.
  if (!controller_abstract::add_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_restart.add(this, &controller_dungeon::onDungeonRestart);
  game_event_mgr::instance().event_unit_attack.add(this, &controller_dungeon::onUnitAttack);
  return true;
}

bool controller_dungeon::remove_event() {
  if (!controller_abstract::remove_event()) return false;
  ns_dungeon::dungeon_mgr::instance().event_restart.remove(this, &controller_dungeon::onDungeonRestart);
  game_event_mgr::instance().event_unit_attack.remove(this, &controller_dungeon::onUnitAttack);
  return true;
}

ns_scene_dungeon::scene_dungeon* controller_dungeon::scene_dungeon() const {
  // Null when there is no scene or it is of another class, which is why callers test the result
  // before using it.
  return dynamic_cast<ns_scene_dungeon::scene_dungeon*>(scene());
}

ns_scene_dungeon::game_data_dungeon* controller_dungeon::game_data_dungeon() const {
  const ns_scene_dungeon::scene_dungeon* s = scene_dungeon();
  return s ? s->game_data_dungeon() : nullptr;
}

void controller_dungeon::onGameStart() {
  game_info_mgr::instance().set_is_pause(false);
  set_game_start();
}

// Giving up takes the same path as a lost run.
void controller_dungeon::onGiveup() { set_fail(); }

void controller_dungeon::onTouchBackBtn() {
  using ns_popup::popup_enum;
  game_info_mgr::instance().set_is_pause(true);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // A second press counts as the answer No: onExitNo is also what the popup's own No button
  // reaches, and it runs before the popup is hidden.
  if (popups.is_show(popup_enum::index::DUNGEON_EXIT_CONFIRM)) {
    onExitNo();
    popups.hide(popup_enum::index::DUNGEON_EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& texts = lang_mgr::instance();
  // Both callbacks capture this controller, so it must outlive the open popup. The description
  // text depends on whether the run has already reached its result.
  popups.show(popup_enum::index::DUNGEON_EXIT_CONFIRM,
              ns_popup::popup::with(ns_dungeon::exit_confirm_params{
                  .title = texts.get_text("EXIT"),
                  .desc = texts.get_text(is_result_mode() ? "DUNGEON_EXIT_CONFIRM2" : "DUNGEON_EXIT_CONFIRM"),
                  .yes_text = texts.get_text("YES"),
                  .on_yes = [this] { onDungeonExitYes(); },
                  .on_no = [this] { onDungeonExitNo(); }}));
}

void controller_dungeon::onExitYes() {
  hide_result();
  // onTouchBackBtn paused the game before asking, so the pause is lifted before the change to GAME
  // is sent out.
  game_info_mgr::instance().set_is_pause(false);
  game_event_mgr::instance().dispatch_scene_change(ns_scene::scene_enum::index::GAME);
}

void controller_dungeon::onSceneChange(ns_scene::scene_enum::index in_scene_index) {
  game_info_mgr& info = game_info_mgr::instance();
  if (in_scene_index != ns_scene::scene_enum::index::GAME || info.is_scene_changing()) return;
  // The mark is set before the chapter flow starts, because onCameraArrived reads it to decide
  // whether the arrival ends in a scene change. It also makes a repeated request return at the
  // test above.
  info.set_next_scene_index(ns_scene::scene_enum::index::GAME);
  reset_team(team_type::ENEMY_TEAM);
  ns_berserker::berserker_cooltime_mgr_my::instance().reset();
  set_chapter_change_start();
  // In controller_dungeon_family this is false when the scene or its game data is missing, or when
  // the brain refuses the change.
  if (set_chapter_load()) return;
  // Without the chapter flow the player is not stranded: straight to the main stage.
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    scenes->change_scene(ns_scene::scene_enum::index::GAME, false, true, true, false);
  }
}

void controller_dungeon::onCameraArrived() {
  ns_scene_dungeon::scene_dungeon* s = scene_dungeon();
  // A reserved speed above 0 is the sign that a chapter change is under way; an arrival without
  // one is ignored.
  if (hero_vel_reserved_ <= 0.0f || !s) return;
  if (ns_scene_dungeon::background* bg = s->background()) set_normal_mode(bg);
  game_event_mgr::instance().dispatch_hero_vel_accel(0.0f, hero_vel_reserved_, HERO_VEL_ACCELERATION);
  // Cleared once it has been handed back, so a further arrival returns at the first test and does
  // not restore the speed twice.
  hero_vel_reserved_ = 0.0f;
  // The chapter change at the start of a first game also passes here, but without a pending scene,
  // so the run simply goes on.
  if (game_info_mgr::instance().is_scene_changing()) set_scene_change();
}

void controller_dungeon::onDungeonRestart() {
  if (scene()) scene()->reset(false);
}

void controller_dungeon::onUnitAttack() {
  // Later attacks write the same value again; set_chapter_load is what clears the flag.
  if (ns_scene_dungeon::game_data_dungeon* data = game_data_dungeon()) data->set_did_game_start(true);
}

bool controller_dungeon::set_normal_mode(ns_scene_dungeon::background* in_background) const {
  return in_background && in_background->set_normal_mode();
}

bool controller_dungeon::camera_move() {
  ns_camera::camera_mgr& cameras = ns_camera::camera_mgr::instance();
  const engine::camera* cam = cameras.camera();
  const ns_unit::unit* first = ns_team::util_team_enemy::instance().get_alive_unit();
  if (!cam || !first) return false;
  const float w = cameras.camera_width();
  const float x = first->x();
  // The target is the camera's centre, hence the inverted ratio. With a width of 10, the enemy at
  // x = 20 and a ratio of 0.7, the range 15 to 25 taken at 0.3 gives 18; the view then spans 13 to
  // 23 and the enemy stands 7 of 10 across.
  const float target = util_mgr::instance().interpolate(x - w / 2.0f, x + w / 2.0f, 1.0f - monster_pos_ratio());
  // A target behind the camera is dropped, so the death of the front enemy cannot pull the view
  // back; an equal target still passes.
  if (target < cameras.camera_local_x()) return false;
  const engine::vec3 p = cam->transform().local_position();
  return game_event_mgr::instance().dispatch_camera_move(false, {target, p.y, p.z}, 0.0f, CAMERA_ACCELERATION);
}

}  // namespace ns_scene_dungeon
