/*
 * Waits over several frames for the symbol's graphic, then wraps it in a model that ani_idle
 * plays. The set-up is marked complete even when no model could be made, so completion alone does
 * not mean the symbol can animate.
 */
#include "src/model/battle/rules/property/ui/property_obj.h"

namespace ns_property {

void property_obj::start() {
  start_routine(set_up());
  add_event();
}

engine::routine property_obj::set_up() {
  for (int retry = 0; retry < INIT_RETRY_MAX && !is_graphic_valid(); ++retry) co_await engine::next_frame{};
  // Reached when the graphic is ready or after the last retry; init_model tests the graphic again,
  // so a timed-out wait just leaves model_ empty.
  init_model();
  is_init_complete_ = true;
}

bool property_obj::is_graphic_valid() const {
  const engine::rig_graphic* g = model_obj_.get();
  return g && g->skeleton() && g->state() && g->data();
}

bool property_obj::init_model() {
  if (!is_graphic_valid()) return false;
  auto made = std::make_shared<ns_model::model_rig_ui>();
  if (!made->init(model_obj_.get())) return false;
  made->event_complete.add(this, &property_obj::onComplete);
  made->set_raycast_target(false);
  model_ = std::move(made);
  return true;
}

void property_obj::onComplete(const std::string& in_ani_name) { (void)in_ani_name; }

bool property_obj::ani_idle() { return model_ && model_->play(ANI_NAME_IDLE, true); }

void property_obj::on_destroyed() {
  if (model_) model_->dispose();  // drops its listeners too
  model_.reset();
}

}  // namespace ns_property
