// ns_tutorial::tutorial_mgr: the tutorial manager. No tutorial is ever started in this game, so it
// answers "nothing plays"; ending one still clears the pending step timer and tells the listeners
// of event_end. It is the services' tutorial gate (the popups, the hub and the back key ask it
// through ns_tutorial::tutorial_gate). Plain manager, main thread only.
// least form: no steps, screens or tutorial types (they come with the tutorial feature itself).
#pragma once

#include <vector>

#include "src/framework/core/event.h"
#include "src/features/tutorial/tutorial_enum.h"
#include "src/services/game/tutorial_gate.h"

namespace ns_tutorial {

class tutorial_mgr final : public tutorial_gate {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_mgr";

  enum class state : int { NONE = 0, INIT_ING = 1, PLAYING = 2, END = 3 };

  static tutorial_mgr& instance();

  // false when already ended; otherwise removes the talk icons, stops the running tutorial,
  // marks it ended and raises event_end with its index and in_is_skip.
  bool end(bool in_is_skip);
  // Whether a tutorial runs whose index is listed (a listed NONE matches any).
  bool is_playing(const std::vector<tutorial_enum::index>& in_indices) const;
  // Whether any tutorial runs.
  bool is_playing_any() const override { return is_playing({tutorial_enum::index::NONE}); }
  // True while the step that hides the goods bar (CARD_FREE) plays.
  bool is_playing_goods_hide() const override;
  // Asks whether to skip the running tutorial; false when none runs.
  bool skip_confirm() override;

  state current_state() const { return current_state_; }
  tutorial_enum::index current_type() const { return current_index_; }
  tutorial_enum::index prev_index() const { return prev_index_; }
  int current_step() const { return current_step_; }

  ns_custom::event<void(tutorial_enum::index, bool)> event_end;

  // Back to a new manager's state, listeners dropped (test fixtures; the game never starts over).
  void reset_for_test();

 private:
  tutorial_mgr() = default;

  state current_state_ = state::NONE;
  tutorial_enum::index current_index_ = tutorial_enum::index::NONE;
  tutorial_enum::index prev_index_ = tutorial_enum::index::NONE;
  int current_step_ = -1;
};

}  // namespace ns_tutorial
