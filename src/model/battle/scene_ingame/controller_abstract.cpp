/*
 * Turns battle and hub events into the course of a stage: a death is recorded, may be undone by a
 * revival skill, pays its reward and then decides whether the stage is cleared. Other handlers
 * pass restart, reset and menu requests on to the scene, which also supplies the brain and the
 * game data. The kill count and the copied data of the last dead enemy link the death, clear and
 * reward steps, and reset wipes both. Further methods frame a chapter change and pull the world
 * back towards x 0 when the camera has travelled far.
 */
#include "src/model/battle/scene_ingame/controller_abstract.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"
#include "src/model/battle/scene_ingame/util_reward_abstract.h"
#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layer_enum.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/record_info_mgr.h"

namespace ns_scene_ingame {

controller_abstract::controller_abstract() = default;
// Defined out of line, so the types held by unique_ptr members have to be complete here and not in
// every file that includes the header.
controller_abstract::~controller_abstract() = default;

void controller_abstract::init() {
  battle_mgr::instance().init_team();
  util_revival_ = std::make_unique<util_revival>();
  enemy_kill_count_ = 0;
}

// The base call is the gate: when it returns false nothing is registered. remove_event mirrors
// this list entry for entry, so a handler added here needs its partner there, or it stays
// registered after removal.
bool controller_abstract::add_event() {
  if (!CustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  battle.event_unit_dead.add(this, &controller_abstract::onUnitDead);
  battle.event_reward_make.add(this, &controller_abstract::onRewardMake);
  battle.event_battle_restart.add(this, &controller_abstract::onBattleRestart);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_game_start.add(this, &controller_abstract::onGameStartEvent);
  hub.event_game_reset.add(this, &controller_abstract::onGameReset);
  hub.event_giveup.add(this, &controller_abstract::onGiveupEvent);
  hub.event_revival_one.add(this, &controller_abstract::onRevivalOne);
  hub.event_touch_back_btn.add(this, &controller_abstract::onTouchBackBtnEvent);
  hub.event_menu_visible.add(this, &controller_abstract::onMenuVisible);
  hub.event_camera_arrived.add(this, &controller_abstract::onCameraArrivedEvent);
  hub.event_camera_half_arrived.add(this, &controller_abstract::onCameraHalfArrivedEvent);
  hub.event_scene_change.add(this, &controller_abstract::onSceneChangeEvent);
  return true;
}

bool controller_abstract::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  battle.event_unit_dead.remove(this, &controller_abstract::onUnitDead);
  battle.event_reward_make.remove(this, &controller_abstract::onRewardMake);
  battle.event_battle_restart.remove(this, &controller_abstract::onBattleRestart);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.event_game_start.remove(this, &controller_abstract::onGameStartEvent);
  hub.event_game_reset.remove(this, &controller_abstract::onGameReset);
  hub.event_giveup.remove(this, &controller_abstract::onGiveupEvent);
  hub.event_revival_one.remove(this, &controller_abstract::onRevivalOne);
  hub.event_touch_back_btn.remove(this, &controller_abstract::onTouchBackBtnEvent);
  hub.event_menu_visible.remove(this, &controller_abstract::onMenuVisible);
  hub.event_camera_arrived.remove(this, &controller_abstract::onCameraArrivedEvent);
  hub.event_camera_half_arrived.remove(this, &controller_abstract::onCameraHalfArrivedEvent);
  hub.event_scene_change.remove(this, &controller_abstract::onSceneChangeEvent);
  return true;
}

void controller_abstract::dispose() {
  CustomCallback::dispose();
  battle_mgr::instance().dispose_team();
}

// Null while no scene is set, so callers have to test the result, as check_clear does.
brain_abstract* controller_abstract::brain() const { return scene_ ? scene_->brain() : nullptr; }
game_data_abstract* controller_abstract::game_data() const { return scene_ ? scene_->game_data() : nullptr; }

bool controller_abstract::onUnitDead(const ns_unit::unit_dead_data* in_data) {
  if (!in_data || !scene_ || !game_info_mgr::instance().is_game_ing()) return false;
  // Comes before the team handling, so the hunt record does not depend on whether a revival skill
  // then takes effect. That differs from enemy_kill_count_, which leaves revived enemies out.
  add_record_hunt(in_data);
  if (in_data->team() == team_type::ENEMY_TEAM) {
    enemy_unit_dead(in_data);
  } else if (in_data->team() == team_type::MY_TEAM) {
    my_unit_dead(in_data);
  }
  return true;
}

void controller_abstract::onBattleRestart() {
  if (scene_) scene_->next_stage();
}

void controller_abstract::onGameReset() {
  if (scene_) scene_->reset(false);
}

void controller_abstract::onRevivalOne(team_type in_team, float in_hp_ratio, engine::vec2 in_pos, int in_unit_id,
                                       float in_invincible_time) {
  if (util_revival_) util_revival_->revival_one(scene_, in_team, in_hp_ratio, in_pos, in_unit_id, in_invincible_time);
}

void controller_abstract::onMenuVisible(bool in_is_visible) {
  if (scene_) scene_->set_visible_menu(in_is_visible);
}

void controller_abstract::onTouchBackBtn() {
  using ns_popup::popup_enum;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // Pressing back while the dialog is open closes it and lifts the pause, which has the same
  // effect on the pause as answering no.
  if (popups.is_show(popup_enum::index::EXIT_CONFIRM)) {
    game_info_mgr::instance().set_is_pause(false);
    popups.hide(popup_enum::index::EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& texts = lang_mgr::instance();
  // Both callbacks capture this, so the controller has to stay alive for as long as the dialog can
  // call them.
  logic::enums::callback yes = [this] { onExitYes(); };
  logic::enums::callback no = [this] { onExitNo(); };
  popups.show_using_params(popup_enum::index::EXIT_CONFIRM, texts.get_text("EXIT"), texts.get_text("EXIT_CONFIRM"),
                           texts.get_text("YES"), yes, no);
}

void controller_abstract::onExitYes() { game_mgr::instance().quit(); }
void controller_abstract::onExitNo() { game_info_mgr::instance().set_is_pause(false); }

// True means the death stands; false means a revival skill stepped in or there was no data.
// Failure is not decided here, that is left to check_fail.
bool controller_abstract::my_unit_dead(const ns_unit::unit_dead_data* in_data) {
  if (!in_data) return false;
  return !check_revival_skill_use(in_data);
}

bool controller_abstract::enemy_unit_dead(const ns_unit::unit_dead_data* in_data) {
  if (!in_data) return false;
  // A revival ends the handling here: no kill is counted, no reward is paid and no clear check is
  // made. It still returns true, because the event has been dealt with.
  if (check_revival_skill_use(in_data)) return true;
  ++enemy_kill_count_;
  // Copied by value, since take_clear_reward reads the positions later, when the event's data may
  // be gone. The count and this copy must be in place before check_clear, because is_clear needs a
  // count above 0 and a clear may go on to pay the reward.
  enemy_unit_dead_data_ = *in_data;
  take_dead_reward(in_data);
  check_clear({0.0f, 0.0f}, {0.0f, 0.0f});
  return true;
}

bool controller_abstract::is_clear(bool in_is_include_dead_ing_unit) const {
  const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
  // Keeps an enemy team that has no units yet from passing as beaten: 0 kills with 0 alive is not
  // clear, 3 kills with 0 alive is.
  if (!enemy || enemy_kill_count_ <= 0) return false;
  return enemy->get_alive_unit_count(in_is_include_dead_ing_unit, true) == 0;
}

// Failure hangs on the hero alone: a missing or dead hero means failure even if other members of
// the team are alive. The flag is ignored, so check_clear and check_fail get the same answer here
// although they pass different values.
bool controller_abstract::is_failed(bool in_is_include_dead_ing_unit) const {
  (void)in_is_include_dead_ing_unit;
  const ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team_type::MY_TEAM);
  return !hero || hero->is_dead();
}

bool controller_abstract::reset() {
  if (util_reward_) util_reward_->reset();
  enemy_kill_count_ = 0;
  // With the last death forgotten, take_clear_reward falls back to position 0, 0 until another
  // enemy dies.
  enemy_unit_dead_data_.reset();
  return true;
}

// Resets the reward helper alone and leaves the kill count and the last death as they are, unlike
// reset.
bool controller_abstract::reset_util_reward() { return util_reward_ && util_reward_->reset(); }

bool controller_abstract::check_clear(engine::vec2 in_unit_center_pos, engine::vec2 in_unit_pos) {
  (void)in_unit_center_pos, (void)in_unit_pos;
  const brain_abstract* b = brain();
  // Failure is tested before clearing, so when the hero and the last enemy are both dead the stage
  // does not count as cleared. Outside battle mode nothing is cleared, however many kills there
  // are.
  if (!b || !b->is_battle_mode() || is_failed(false) || !is_clear(false)) return false;
  return set_clear();
}

// set_fail runs only once failure is established, and its own result is what the caller sees.
bool controller_abstract::check_fail() { return is_failed(true) && set_fail(); }

bool controller_abstract::take_clear_reward() {
  if (!util_reward_) return false;
  // The reward is placed by the enemy that died last, taken from the copy made in enemy_unit_dead.
  const ns_unit::unit_dead_data* last = enemy_unit_dead_data();
  const engine::vec2 center = last ? last->unit_center_pos() : engine::vec2{0.0f, 0.0f};
  const engine::vec2 pos = last ? last->unit_pos() : engine::vec2{0.0f, 0.0f};
  return util_reward_->take_clear_reward(center, pos, game_data());
}

bool controller_abstract::take_fail_reward(engine::vec2 in_pos) {
  return util_reward_ && util_reward_->take_fail_reward(in_pos);
}

bool controller_abstract::check_revival_skill_use(const ns_unit::unit_dead_data* in_data) const {
  return util_revival_ && util_revival_->check_revival_skill_use(scene_, in_data);
}

bool controller_abstract::refresh_global_buff(team_type in_team) const {
  if (in_team == team_type::NONE) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  const ns_scene::scene_enum::index index = scenes->current_battle_scene_index();
  // The enemy side has its buffs refreshed in PvP scenes only; elsewhere a call for ENEMY_TEAM
  // returns false before the buff manager is reached, while MY_TEAM passes in any battle scene.
  if (in_team == team_type::ENEMY_TEAM && !scenes->is_pvp_scene(index)) return false;
  return ns_global_buff::global_buff_mgr::instance().refresh_all(index, in_team, true);
}

bool controller_abstract::refresh_game_data_after_global_buff_setting() const {
  game_data_abstract* data = game_data();
  return data && data->refresh_after_global_buff_setting();
}

bool controller_abstract::reset_team(team_type in_team) const {
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
  return side && side->reset();
}

bool controller_abstract::set_ui_visible(bool in_is_visible) const {
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_goods_visible(in_is_visible, false);
  hub.dispatch_hud_visible(in_is_visible);
  return true;
}

// Forms a pair with set_chapter_change_end. Without the matching end the goods display and the HUD
// stay hidden and the scroll layers stay on BG_BUFFER.
bool controller_abstract::set_chapter_change_start() const {
  set_ui_visible(false);
  game_event_mgr::instance().dispatch_scroll_obj_layer_change(layer_enum::index::BG_BUFFER);
  return true;
}

bool controller_abstract::set_chapter_change_end() const {
  set_ui_visible(true);
  game_event_mgr::instance().dispatch_scroll_obj_layer_restore();
  game_event_mgr::instance().dispatch_stage_pass_notice_visible(false);
  return true;
}

// Keeps x values small on a long run to the right, as floats grow coarser the further they are
// from 0. Once the camera's left edge reaches the threshold, everything moves back by that edge:
// with a threshold of 1000 and an edge at 1003, the camera and both teams shift by -1003, so their
// distances to each other stay the same.
bool controller_abstract::check_pos_x_reset() const {
  const float left = ns_camera::camera_mgr::instance().camera_left();
  if (left < POS_X_RESTORE) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  // The edge is read once, and the same value serves both events and both teams. Reading it again
  // after this call would give a value near 0, since the camera has moved by then, and the teams
  // would be left behind.
  hub.dispatch_camera_pos_x_restore(left);
  hub.dispatch_pos_x_restore(left);
  battle_mgr& battle = battle_mgr::instance();
  if (ns_team::util_team_abstract* mine = battle.get_util_team(team_type::MY_TEAM)) mine->move_pos_x(-left);
  ns_team::util_team_abstract* enemy = battle.get_util_team(team_type::ENEMY_TEAM);
  if (enemy) enemy->move_pos_x(-left);
  // Has to follow the camera's shift, because the position is taken from the camera. The cast
  // gives null both for a missing helper and for one of another type, so a single test covers the
  // two cases.
  if (auto* placing = dynamic_cast<ns_team::util_team_enemy*>(enemy)) placing->reset_prev_unit_pos_using_camera();
  return true;
}

// Counts a kill by monster and by type. A VORUN_SLIME row of type VORUN adds 1 to the slime count
// and 1 to the vorun count but sends a single hunt event; a NORMAL row with no counter of its own
// adds 1 to the monster count.
bool controller_abstract::add_record_hunt(const ns_unit::unit_dead_data* in_data) const {
  using ns_unit::monster::monster_enum;
  if (!in_data || in_data->unit_type() != ns_unit::unit_enum::unit_type::MONSTER ||
      in_data->team() != team_type::ENEMY_TEAM) {
    return false;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  using scene = ns_scene::scene_enum::index;
  const scene current = scenes ? scenes->current_scene_index() : scene::NONE;
  // Kills in other scenes are not recorded. Without a scene manager the scene is NONE, which is
  // turned away here too.
  if (current != scene::GAME && current != scene::DUNGEON_DWARF && current != scene::DUNGEON_FLAME) return false;
  const auto row = ns_unit::monster::monster_mgr::instance().get_data(in_data->unit_index());
  if (!row) return false;
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  switch (row->monster_index()) {
    case monster_enum::index::VORUN_MOLOCH: records.set_hunt_vorun_moloch_count(records.hunt_vorun_moloch_count() + 1); break;
    case monster_enum::index::VORUN_NIGHT_CAT:
      records.set_hunt_vorun_night_cat_count(records.hunt_vorun_night_cat_count() + 1);
      break;
    case monster_enum::index::VORUN_SLIME: records.set_hunt_vorun_slime_count(records.hunt_vorun_slime_count() + 1); break;
    // Having no counter of its own is no reason to stop: the kill still goes on to the count by
    // type below.
    default: break;
  }
  switch (row->type()) {
    case monster_enum::type::VORUN: records.set_hunt_vorun_count(records.hunt_vorun_count() + 1); break;
    case monster_enum::type::BOSS: records.set_hunt_boss_count(records.hunt_boss_count() + 1); break;
    case monster_enum::type::NORMAL: records.set_hunt_monster_count(records.hunt_monster_count() + 1); break;
    // Leaves before the dispatch, so a type not listed above raises no count by type and sends no
    // hunt event.
    default: return false;
  }
  // The missions and the quest count the kill from the hub.
  game_event_mgr::instance().dispatch_monster_hunt(static_cast<int>(row->type()));
  return true;
}

}  // namespace ns_scene_ingame
