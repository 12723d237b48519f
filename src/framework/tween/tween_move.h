// ns_tween::tween_move: a move to a set destination, read as an anchored position when the
// object is a UI rectangle (without moving it visibly), else as a world position. Starts by
// itself when asked to play automatically.
#pragma once

#include "src/framework/tween/tween_move_abstract.h"

namespace ns_tween {

class tween_move : public tween_move_abstract {
 public:
  static constexpr const char* TAG = "ns_tween.tween_move";

  engine::vec3 get_dest_pos();
  bool start_tween() { return start_tween_internal(loop_type_, get_dest_pos()); }

  engine::loop_type loop_type() const { return loop_type_; }
  void set_loop_type(engine::loop_type v) { loop_type_ = v; }
  engine::vec3 pos() const { return pos_; }
  void set_pos(engine::vec3 v) { pos_ = v; }
  bool is_play_auto() const { return is_play_auto_; }
  void set_is_play_auto(bool v) { is_play_auto_ = v; }

 protected:
  void on_enable() override {
    if (is_play_auto_) start_tween();
  }
  void start() override {
    if (is_play_auto_) start_tween();
  }
  void on_disable() override {
    if (is_playing_) stop_tween();
  }

 private:
  engine::loop_type loop_type_ = engine::loop_type::none;
  engine::vec3 pos_{};
  bool is_play_auto_ = true;
};

}  // namespace ns_tween
