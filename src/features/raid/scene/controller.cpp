/*
 * Translates what happens around the raid battle into state changes, pauses and scene requests.
 * Game start, give-up, clear and fail go through change_state to the scene, which passes them to
 * its brain. The back key and the exit popup work on the pause flag in game_info_mgr, so each way
 * out of the popup has to lift it again. The reward methods report success and grant nothing.
 */
#include "src/features/raid/scene/controller.h"

#include "engine/render/camera.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_scene_raid_nightcat {

namespace {
using popup_index = ns_popup::popup_enum::index;
}  // namespace

// The base is set up first; the reward utility is then the raid's own, whose methods pay nothing.
void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_raid_nightcat::util_reward>();
}

// Null when there is no scene or it is of another class. The methods below test for that, so a
// call without a raid scene changes nothing.
scene_raid_nightcat* controller::scene_concrete() const { return dynamic_cast<scene_raid_nightcat*>(scene()); }

ns_scene_raid::game_data_raid* controller::game_data_concrete() const {
  const scene_raid_nightcat* s = scene_concrete();
  return s ? s->game_data_concrete() : nullptr;
}

// NONE stands for a missing scene or brain as well as for a brain without a state.
controller::state_type controller::current_state_type() const {
  const scene_raid_nightcat* s = scene_concrete();
  const ns_scene_raid_nightcat::brain* b = s ? s->brain_concrete() : nullptr;
  return b ? b->current_state_type() : state_type::NONE;
}

// The second argument names the state the change may start from; callers passing NONE set no such
// condition.
bool controller::change_state(state_type in_type, state_type in_check_current_type) const {
  const scene_raid_nightcat* s = scene_concrete();
  return s && s->change_state(in_type, in_check_current_type);
}

// The condition keeps a game start that arrives outside MAKE_ETC, say in BATTLE, from throwing the
// attempt back to READY.
void controller::onGameStart() { change_state(state_type::READY, state_type::MAKE_ETC); }

void controller::onGiveup() { change_state(state_type::FAIL, state_type::NONE); }

// Works as a toggle: the first press pauses and asks, a second one while the question is open
// closes it and lets the battle go on.
void controller::onTouchBackBtn() {
  game_info_mgr::instance().set_is_pause(true);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(popup_index::DUNGEON_EXIT_CONFIRM)) {
    game_info_mgr::instance().set_is_pause(false);
    popups.hide(popup_index::DUNGEON_EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& texts = lang_mgr::instance();
  // Both answers return through the captured this, so the controller has to live as long as the
  // popup can be answered. Yes leaves by onExitYes, No only lifts the pause.
  popups.show(popup_index::DUNGEON_EXIT_CONFIRM,
              ns_popup::popup::with(ns_dungeon::exit_confirm_params{
                  .title = texts.get_text("EXIT"),
                  .desc = texts.get_text("DUNGEON_EXIT_CONFIRM2"),
                  .yes_text = texts.get_text("YES"),
                  .on_yes = [this] { onDungeonExitYes(); },
                  .on_no = [this] { onDungeonExitNo(); },
              }));
}

void controller::onExitYes() {
  ns_popup::popup_mgr::instance().hide(popup_index::RAID_NIGHTCAT_RESULT, true);
  // The pause flag belongs to game_info_mgr and not to this scene, so left set it would carry over
  // into the main scene.
  game_info_mgr::instance().set_is_pause(false);
  game_event_mgr::instance().dispatch_scene_change(ns_scene::scene_enum::index::GAME);
}

void controller::onDungeonExitNo() { game_info_mgr::instance().set_is_pause(false); }

void controller::onSceneChange(ns_scene::scene_enum::index in_scene_index) {
  (void)in_scene_index;
  game_mgr::instance().enter_game();
}

// The dead data is ignored, and true is answered although nothing was granted.
bool controller::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) {
  (void)in_dead_data;
  return true;
}

// Possible from whichever state is current; false when the controller has no raid scene.
bool controller::set_clear() { return scene_concrete() && change_state(state_type::CLEAR, state_type::NONE); }

bool controller::set_fail() { return scene_concrete() && change_state(state_type::FAIL, state_type::NONE); }

bool controller::camera_move() const {
  const ns_camera::camera_mgr& cameras = ns_camera::camera_mgr::instance();
  const engine::camera* cam = cameras.camera();
  const ns_team::util_team_abstract* enemy =
      battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  const ns_unit::unit* boss = enemy ? enemy->get_alive_unit() : nullptr;
  if (!cam || !boss) return false;
  const engine::vec3 p = cam->transform().local_position();
  // Half a view left of the boss. With the boss at 20 and a view 10 wide x is 15: a camera at 12
  // pans to 15, one at 16 stays and the answer is false. Height and depth are kept.
  const float x = boss->x() - cameras.camera_width() / 2.0f;
  if (x < p.x) return false;
  return game_event_mgr::instance().dispatch_camera_move(false, {x, p.y, p.z}, 0.0f, CAMERA_MOVE_ACCELERATION);
}

// True with the game data left as it was.
bool util_reward::take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                                    ns_scene_ingame::game_data_abstract* in_game_data) {
  (void)in_center_pos, (void)in_pos, (void)in_game_data;
  return true;
}

bool util_reward::take_fail_reward(engine::vec2 in_pos) {
  (void)in_pos;
  return true;
}

}  // namespace ns_scene_raid_nightcat
