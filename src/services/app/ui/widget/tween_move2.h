// ns_tween::tween_move2: slides a UI panel between its resting (shown) place and its hidden
// place on the hub's move events. The resting place is read at the end of the first frame, once
// the layout has settled; an orientation change re-reads its x.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/vec2.h"
#include "src/framework/tween/tween_move_abstract.h"

namespace ns_tween {

class tween_move2 : public tween_move_abstract {
 public:
  static constexpr const char* TAG = "tween_move2";

  bool add_event() override;
  bool remove_event() override;

  // False without a UI rectangle.
  bool set_default_pos(bool in_is_x_only);
  void onTweenStart(bool in_is_show, bool in_is_direct);
  bool show_tween(bool in_is_direct);
  bool hide_tween(bool in_is_direct);
  void onDefaultPosRefresh();
  bool set_pos(engine::vec2 in_pos);
  // False when already heading to in_dest_pos, or without a UI rectangle.
  bool start_tween(engine::vec2 in_src_pos, engine::vec2 in_dest_pos);

  engine::vec2 target_pos() const { return target_pos_; }
  void set_target_pos(engine::vec2 v) { target_pos_ = v; }
  engine::vec2 default_pos() const { return default_pos_; }
  engine::vec2 current_pos() const { return current_pos_; }

 protected:
  void start() override;
  void on_disable() override {
    if (is_playing_) stop_tween();
  }

 private:
  engine::routine settle();
  void stop_move() {
    is_playing_ = false;
    engine::tweener::instance().stop(game_obj());
  }

  engine::vec2 target_pos_{};
  engine::vec2 default_pos_{};
  engine::vec2 current_pos_{};
};

}  // namespace ns_tween
