/*
 * Waits one frame after enabling, then creates the wrapper, binds it and runs the remaining
 * start-up hooks in order. Playback calls return false until init_model has made the wrapper.
 */
#include "src/framework/rig_model/model_rig_ui_mono.h"

#include "engine/core/game_object.h"

namespace ns_model {

void model_rig_ui_mono::on_enable() { check_init(); }

bool model_rig_ui_mono::check_init() {
  if (did_init_) return false;
  start_routine(start_up());
  return true;
}

engine::routine model_rig_ui_mono::start_up() {
  co_await engine::next_frame{};
  // Also ends a second routine, started when the component is enabled again before the first has
  // run.
  if (did_init_) co_return;
  init();
  add_event();
  refresh();
}

void model_rig_ui_mono::init() {
  init_model();
  did_init_ = true;
}

bool model_rig_ui_mono::init_model() {
  engine::rig_graphic* g = skeleton_graphic_.get();
  if (!g) return false;
  model_ = std::make_shared<model_rig_ui>();
  return model_->init(g);
}

bool model_rig_ui_mono::play_ani(std::string_view in_ani, bool in_is_loop) {
  return model_ && model_->play(in_ani, in_is_loop);
}

bool model_rig_ui_mono::stop_ani() { return model_ && model_->clear_tracks(); }

engine::rig_skeleton* model_rig_ui_mono::skeleton() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? g->skeleton() : nullptr;
}

}  // namespace ns_model
