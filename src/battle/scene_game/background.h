// ns_scene_game::background: the main stage's scenery as the stage loop sees it: asked to load
// the next chapter (or the way into a requested scene), it reports chapter_load_complete on the
// next frame with the next chapter placed just beyond the view's right edge.
// least form: no chapter template, bridge strip, scroll layers, lights or particles are made; the
// next chapter is only a position, and the transition and buffer modes change nothing.
#pragma once

#include "engine/core/component.h"

namespace ns_scene_game {

class background : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.background";

  // Starts loading the next chapter; chapter_load_complete follows on the next frame.
  bool refresh(bool in_is_scene_changing);
  bool set_buffer_mode(bool in_is_scene_changing);
  bool set_normal_mode();
  bool set_chapter_transition();
  // Where the next chapter begins, in world units.
  float chapter_next_left() const { return chapter_next_left_; }
  // The part of the bridge strip right of the next chapter's start.
  float buffer_bridge_right_width() const { return 0.0f; }
  bool is_loading() const { return is_loading_; }

 protected:
  void update() override;

 private:
  bool is_loading_ = false;
  bool is_buffer_mode_ = false;
  float chapter_next_left_ = 0.0f;
};

}  // namespace ns_scene_game
