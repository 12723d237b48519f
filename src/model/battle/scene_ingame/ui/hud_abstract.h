// ns_scene_ingame::hud_abstract: the base of every battle scene's HUD. It turns the scene-level
// game events (phase, captions, battle time, stage name, HUD visibility) into calls of its
// overridable operations and keeps the clear caption. When made: init, add_event, and one frame
// later reset. The subclasses place their widgets and say what each phase shows. A caption that
// a text event showed stays up for GAME_TEXT_HOLD_SEC seconds of game time, then every caption
// hides (a later caption starts its own hold).
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/game_enum.h"

namespace ns_scene_ingame {

class hud_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.hud_abstract";
  // How long a result caption stays up, in seconds of the game clock.
  static constexpr float GAME_TEXT_HOLD_SEC = 2.0f;

  bool add_event() override;
  bool remove_event() override;

  // Tests the three texts, hides the frame-rate and test-mode texts and the captions.
  virtual void init();
  // BATTLE: set_battle_start, then the panels slide in and the background taps reset; any other
  // state: reset.
  virtual void onGameStateSet(game_enum::state in_state);
  // Hides the captions; CLEAR shows the clear caption (true); false for every other caption.
  virtual bool onTextShow(game_enum::text_type in_type);
  virtual void onStageNameShow() = 0;
  // The background taps reset and the panels slide out. True.
  virtual bool reset();
  virtual bool hide_game_text();
  virtual bool set_battle_start() = 0;
  virtual bool set_battle_time(float in_time) = 0;
  void onHudVisible(bool in_is_visible);

  // Template data.
  void set_txt_fps(engine::ui::text* in_txt) { txt_fps_ = in_txt; }
  void set_txt_clear(engine::ui::text* in_txt) { txt_clear_ = in_txt; }
  void set_txt_test_mode(engine::ui::text* in_txt) { txt_test_mode_ = in_txt; }
  engine::ui::text* txt_clear() const { return txt_clear_.get(); }

 protected:
  void awake() override;
  void update() override;

  engine::ref<engine::ui::text> txt_fps_;
  engine::ref<engine::ui::text> txt_clear_;
  engine::ref<engine::ui::text> txt_test_mode_;

 private:
  void onResetIngameInfo() { reset(); }
  void onBattleTimeRefresh(float in_time) { set_battle_time(in_time); }
  void onStageNameShowEvent() { onStageNameShow(); }
  void onGameStateSetEvent(game_enum::state in_state) { onGameStateSet(in_state); }
  bool onTextShowEvent(game_enum::text_type in_type);

  bool is_reset_pending_ = false;
  // Game seconds until the shown caption hides; 0 when none is held.
  float caption_hold_left_ = 0.0f;
};

}  // namespace ns_scene_ingame
