// ns_tutorial::tutorial_mgr: the tutorial runner. A start pauses the battle scenes and asks the
// presentation (a listener of event_tutorial_ui_init) for its screen; once the screen exists the
// runner asks its factory for the tutorial's script, and plays it step by step: a step is run at
// once (show) or after a delay on the unscaled clock (next_step, one pending advance at a time),
// and a step that refuses ends the tutorial. Ending drops the pending advance, unpauses the
// battle scenes, lets the script record the tutorial as finished and tells event_end. The game
// ships no script, so a started tutorial ends as soon as its screen is ready, and nothing in the
// game starts one. It is the services' tutorial gate (the popups, the hub and the back key ask it
// through ns_tutorial::tutorial_gate). Plain singleton, main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/features/tutorial/tuto_type_abstract.h"
#include "src/features/tutorial/tuto_type_factory.h"
#include "src/features/tutorial/tutorial_defs.h"
#include "src/features/tutorial/tutorial_enum.h"
#include "src/services/game/timer_enum.h"
#include "src/services/game/tutorial_gate.h"

namespace engine {
class game_object;
namespace ui {
class rect_transform;
}  // namespace ui
}  // namespace engine

namespace ns_tutorial {

class tutorial_mgr final : public tutorial_gate {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_mgr";
  static constexpr ns_timer::timer_enum::type TIMER_TYPE = ns_timer::timer_enum::type::TUTORIAL;

  enum class state : int { NONE = 0, INIT_ING = 1, PLAYING = 2, END = 3 };
  static constexpr auto STATE_NAMES = make_enum_table<state>({
      TW_ENUM_ROW(state, NONE),
      TW_ENUM_ROW(state, INIT_ING),
      TW_ENUM_ROW(state, PLAYING),
      TW_ENUM_ROW(state, END),
  });

  static tutorial_mgr& instance();

  // Starts in_index unless a tutorial plays; NONE, or a finished one without in_is_force, ends
  // instead (false). The battle scenes pause and the screen is asked for; with no presentation
  // to make it the tutorial ends at once (false), so the scenes never stay paused.
  bool start(tutorial_enum::index in_index, bool in_is_force);
  // The presentation's screen exists: the script is made and its first step shown; without a
  // script (or when its first step refuses) the tutorial ends. False unless it now plays.
  bool init_tutorial_ui_complete(tutorial_enum::index in_index, bool in_is_force);
  // Asks the factory for in_index's script; false when it makes none.
  bool init_tuto_type(tutorial_enum::index in_index);
  // false when already ended; otherwise drops the talk icons and the pending advance, unpauses
  // the battle scenes, lets the script record the tutorial, and raises event_end with the index
  // that played and in_is_skip.
  bool end(bool in_is_skip);

  // Whether a tutorial runs whose index is listed (a listed NONE matches any).
  bool is_playing(const std::vector<tutorial_enum::index>& in_indices) const;
  bool is_playing_any() const override { return is_playing({tutorial_enum::index::NONE}); }
  // True while the step that hides the goods bar (CARD_FREE) plays.
  bool is_playing_goods_hide() const override;
  // Asks whether to skip the running tutorial (closes the question when it is open already);
  // false when none runs.
  bool skip_confirm() override;
  void onSkipOk(const logic::enums::obj_list& in_list);
  void onSkipCancel(const logic::enums::obj_list& in_list);

  // Runs step in_step of the playing script now; a refusal ends the tutorial.
  bool show(int in_step, const step_data& in_data);
  // Makes in_step current, clears the screen for it and runs it; false past the script's end.
  bool set_step(int in_step, const step_data& in_data);
  // The next step after in_delay_sec of unscaled time (a negative delay is 0); an advance still
  // waiting runs first.
  bool next_step(float in_delay_sec, const step_data& in_data);
  bool next_step_if_playing(const std::vector<tutorial_enum::index>& in_indices);
  bool next_step_if_playing(float in_delay_sec, const std::vector<tutorial_enum::index>& in_indices);
  // The next step pointing at a UI element: its rectangle from the canvas's top-left corner,
  // widened by the offsets; false for a missing or hidden element (nothing planned). One offset
  // o shrinks the highlight by o on every side.
  bool next_step_using_obj(engine::game_object* in_obj, float in_offset);
  bool next_step_using_obj(engine::game_object* in_obj, float in_offset_x, float in_offset_y, float in_offset_w,
                           float in_offset_h);
  bool next_step_using_obj(engine::ui::rect_transform* in_rect_transform, float in_offset_x, float in_offset_y,
                           float in_offset_w, float in_offset_h);
  bool find_unit_and_next_step() { return false; }

  // A new default factory (init), or another one (tests).
  void init() { factory_ = std::make_unique<tuto_type_factory>(); }
  void set_factory(std::unique_ptr<tuto_type_factory> in_factory) { factory_ = std::move(in_factory); }

  state current_state() const { return current_state_; }
  tutorial_enum::index current_type() const { return current_index_; }
  tutorial_enum::index prev_index() const { return prev_index_; }
  int current_step() const { return current_step_; }
  float cinema_intro_camera_pos_x() const { return cinema_intro_camera_pos_x_; }
  void set_cinema_intro_camera_pos_x(float in_value) { cinema_intro_camera_pos_x_ = in_value; }

  // The raisers: false without a listener (and for an empty text), else true after raising.
  bool dispatch_init_tutorial_ui(tutorial_enum::index in_index, bool in_is_force) const;
  bool dispatch_tutorial_ui_reset() const;
  bool dispatch_state_change(tutorial_enum::state in_state, const step_data& in_info) const;
  bool dispatch_end(tutorial_enum::index in_index, bool in_is_skip) const;
  bool dispatch_start_check() const;
  bool dispatch_mask_set(const mask_def& in_mask) const;
  bool dispatch_mask_touch_event_set(bool in_is_enable) const;
  bool dispatch_talk_show(const talk_def& in_talk) const;
  bool dispatch_msg_show(const std::string& in_text) const;
  bool dispatch_guide_show(float in_x, float in_y) const;
  bool dispatch_field_fall(int in_index) const;
  bool dispatch_field_fall_play(bool in_is_play) const;
  bool dispatch_field_shake(float in_amount) const;

  ns_custom::event<void(tutorial_enum::index, bool)> event_tutorial_ui_init;
  ns_custom::event<void()> event_tutorial_ui_reset;
  ns_custom::event<void(tutorial_enum::state, const step_data&)> event_state_change;
  ns_custom::event<void(tutorial_enum::index, bool)> event_end;
  ns_custom::event<void()> event_start_check;
  ns_custom::event<void(const mask_def&)> event_mask_set;
  ns_custom::event<void(bool)> event_mask_touch_enable;
  ns_custom::event<void(const talk_def&)> event_talk_show;
  ns_custom::event<void(const std::string&)> event_msg_show;
  ns_custom::event<void(float, float)> event_guide_show;
  ns_custom::event<void(int)> event_field_fall;
  ns_custom::event<void(bool)> event_field_fall_play;
  ns_custom::event<void(float)> event_field_shake;

  // Back to a new manager's state, listeners dropped (test fixtures; the game never starts over).
  void reset_for_test();

 private:
  tutorial_mgr() { init(); }
  bool next_step_internal(const step_data& in_data);
  void set_pause_using_tuto(bool in_value) const;
  void clear_events();

  std::unique_ptr<tuto_type_factory> factory_;
  std::unique_ptr<tuto_type_abstract> tuto_type_;
  state current_state_ = state::NONE;
  tutorial_enum::index current_index_ = tutorial_enum::index::NONE;
  tutorial_enum::index prev_index_ = tutorial_enum::index::NONE;
  int current_step_ = -1;
  float cinema_intro_camera_pos_x_ = 0.0f;
};

}  // namespace ns_tutorial
