// ns_scene_ingame::controller_abstract: the listener every battle scene owns beside its brain.
// It hears unit deaths and the scene-level events, counts the enemies killed in the current fight
// and the play records of kills, decides clear and fail through its predicates, hands the clear
// reward to the scene's reward utility, revives units for revive skills, answers the back key
// with the exit dialog, and offers the battle states their shared services: team reset, team-wide
// buff refresh, UI visibility around chapter changes and the floating-origin restore.
// Made through make<T>(scene): init (the subclass's too) runs before the scene is stored, then
// add_event subscribes.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/vec2.h"
#include "src/services/game/team_enum.h"
#include "src/model/battle/scene_ingame/util_revival.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/framework/core/custom_callback.h"
#include "src/services/game/scene_enum.h"


namespace ns_scene_ingame {

class brain_abstract;
class game_data_abstract;
class scene_ingame_abstract;
class util_reward_abstract;

class controller_abstract : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.controller_abstract";
  using team_type = ns_team::team_enum::team_type;
  // Camera left edge from which the battle world is brought back to the origin.
  static constexpr float POS_X_RESTORE = 1000.0f;

  template <class T>
  static std::shared_ptr<T> make(scene_ingame_abstract* in_scene) {
    auto obj = std::make_shared<T>();
    obj->init();
    obj->scene_ = in_scene;
    obj->add_event();
    return obj;
  }

  ~controller_abstract() override;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  scene_ingame_abstract* scene() const { return scene_; }
  brain_abstract* brain() const;
  game_data_abstract* game_data() const;
  util_reward_abstract* util_reward() const { return util_reward_.get(); }
  const util_revival* revival() const { return util_revival_.get(); }
  int enemy_kill_count() const { return enemy_kill_count_; }
  void set_enemy_kill_count(int in_value) { enemy_kill_count_ = in_value; }
  const ns_unit::unit_dead_data* enemy_unit_dead_data() const {
    return enemy_unit_dead_data_ ? &*enemy_unit_dead_data_ : nullptr;
  }
  virtual bool is_revival_enable_state() const { return true; }

  // --- handlers ---
  bool onUnitDead(const ns_unit::unit_dead_data* in_data);
  void onRewardMake(float in_x, float in_y) { (void)in_x, (void)in_y; }
  void onBattleRestart();
  void onGameReset();
  void onRevivalOne(team_type in_team, float in_hp_ratio, engine::vec2 in_pos, int in_unit_id, float in_invincible_time);
  void onMenuVisible(bool in_is_visible);
  void onGameStartEvent() { onGameStart(); }
  void onGiveupEvent() { onGiveup(); }
  void onTouchBackBtnEvent() { onTouchBackBtn(); }
  void onCameraArrivedEvent() { onCameraArrived(); }
  void onCameraHalfArrivedEvent() { onCameraHalfArrived(); }
  void onSceneChangeEvent(ns_scene::scene_enum::index in_index) { onSceneChange(in_index); }

  virtual void onGameStart() = 0;
  virtual void onGiveup() = 0;
  virtual void onTouchBackBtn();
  virtual void onExitYes();
  void onExitNo();
  virtual void onCameraArrived() {}
  virtual void onCameraHalfArrived() {}
  virtual void onSceneChange(ns_scene::scene_enum::index in_scene_index) = 0;
  virtual bool my_unit_dead(const ns_unit::unit_dead_data* in_data);
  virtual bool enemy_unit_dead(const ns_unit::unit_dead_data* in_data);
  virtual bool take_dead_reward(const ns_unit::unit_dead_data* in_data) {
    (void)in_data;
    return false;
  }
  virtual bool set_clear() = 0;
  virtual bool set_fail() = 0;
  // At least one enemy counted and no enemy left standing.
  virtual bool is_clear(bool in_is_include_dead_ing_unit) const;
  // My hero missing or dead.
  virtual bool is_failed(bool in_is_include_dead_ing_unit) const;

  // --- services of the battle states ---
  bool reset();
  bool reset_util_reward();
  bool check_clear(engine::vec2 in_unit_center_pos, engine::vec2 in_unit_pos);
  bool check_fail();
  bool take_clear_reward();
  bool take_fail_reward(engine::vec2 in_pos);
  bool check_revival_skill_use(const ns_unit::unit_dead_data* in_data) const;
  bool refresh_global_buff(team_type in_team) const;
  bool refresh_game_data_after_global_buff_setting() const;
  bool reset_team(team_type in_team) const;
  bool set_ui_visible(bool in_is_visible) const;
  bool set_chapter_change_start() const;
  bool set_chapter_change_end() const;
  bool check_pos_x_reset() const;
  bool add_record_hunt(const ns_unit::unit_dead_data* in_data) const;

 protected:
  controller_abstract();

  std::unique_ptr<util_reward_abstract> util_reward_;

 private:
  scene_ingame_abstract* scene_ = nullptr;
  std::unique_ptr<util_revival> util_revival_;
  int enemy_kill_count_ = 0;
  std::optional<ns_unit::unit_dead_data> enemy_unit_dead_data_;
};

}  // namespace ns_scene_ingame
