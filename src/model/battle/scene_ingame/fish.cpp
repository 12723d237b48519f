/*
 * Alternates a fish between idling and leaping: check_jump waits a random delay and plays the
 * jump, and the rig's completion event leads through onAniComplete back to the idle loop.
 */
#include "src/model/battle/scene_ingame/fish.h"

#include "engine/core/game_object.h"
#include "src/framework/rig_model/model_rig_setting.h"
#include "src/framework/core/game_random.h"

namespace ns_scene_ingame {

fish::~fish() = default;

// init comes first because add_event subscribes to the rig's completion event only if model_
// already exists, and set_flip needs it too.
void fish::awake() {
  init();
  add_event();
  if (dir_ == dir::RIGHT) set_flip(true);
}

bool fish::init() {
  engine::game_object* obj = game_obj_model_.get();
  if (!obj) return false;
  model_ = std::make_unique<ns_model::model_rig>();
  // A rig that fails to initialise is dropped, so the null tests on model_ elsewhere cover this
  // case as well as a missing model object.
  if (!model_->init(obj)) model_.reset();
  if (!obj->get_component<ns_model::model_rig_setting>()) obj->add_component<ns_model::model_rig_setting>();
  return model_ != nullptr;
}

bool fish::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (model_) model_->event_complete.add(this, &fish::onAniComplete);
  return true;
}

bool fish::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  if (model_) model_->event_complete.remove(this, &fish::onAniComplete);
  return true;
}

void fish::on_destroyed() {
  if (model_) model_->dispose();
}

void fish::onAniComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_NAME_JUMP) play_ani_idle();
}

bool fish::set_flip(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }

bool fish::play_ani(const std::string& in_name, bool in_is_loop) {
  return model_ && model_->play(in_name, in_is_loop, true, true);
}

engine::routine fish::check_jump() {
  while (true) {
    // A value01 of 0.5 gives 2 + (5 - 2) * 0.5 = 3.5 s.
    const float delay = JUMP_DELAY_MIN + (JUMP_DELAY_MAX - JUMP_DELAY_MIN) * game_random::scenery().value01();
    co_await engine::wait_seconds{delay};
    play_ani_jump();
  }
}

}  // namespace ns_scene_ingame
