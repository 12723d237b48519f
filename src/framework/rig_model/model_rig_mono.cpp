/*
 * Binds the model one frame after enabling and forwards play, stop and flip to it. init runs
 * before add_event and refresh, so those two can already use the model.
 */
#include "src/framework/rig_model/model_rig_mono.h"

#include "engine/core/game_object.h"
#include "src/framework/rig_model/model_rig_setting.h"

namespace ns_model {

void model_rig_mono::on_enable() {
  // Disabled before its frame passed: the start-up begins again on the next enable.
  if (!did_start_up_) start_routine(start_up());
}

engine::routine model_rig_mono::start_up() {
  co_await engine::next_frame{};
  // Set before the calls below, so that an enable during or after them does not begin a second
  // start-up.
  did_start_up_ = true;
  init();
  add_event();
  refresh();
}

void model_rig_mono::init() {
  init_model();
  add_default_setting_component();
}

bool model_rig_mono::init_model() {
  engine::game_object* obj = game_obj_model_.get();
  if (!obj) return false;
  // Assigned before it is bound, so a failed bind leaves a wrapper that is not null but answers
  // false to play.
  model_ = std::make_shared<model_rig>();
  return model_->init(obj);
}

bool model_rig_mono::add_default_setting_component() {
  engine::game_object* obj = game_obj_model_.get();
  if (!obj) return false;
  // The check keeps a setting component that is already there and stops a repeated init from
  // adding another.
  if (!obj->get_component<model_rig_setting>()) obj->add_component<model_rig_setting>();
  return true;
}

bool model_rig_mono::play_ani(std::string_view in_ani, bool in_is_loop, bool in_use_blending,
                              bool in_not_blend_same_ani) {
  return model_ && model_->play(in_ani, in_is_loop, in_use_blending, in_not_blend_same_ani);
}

bool model_rig_mono::stop_ani() { return model_ && model_->stop(); }

bool model_rig_mono::set_flip(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }

}  // namespace ns_model
