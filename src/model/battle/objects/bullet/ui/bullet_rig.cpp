/*
 * Plays the attack animation of a skeletal projectile on its target and turns the animation's
 * callbacks into the hit and the completion. The first init() binds the model and subscribes to
 * it; a reuse through set_data() only takes the new record, places and starts, relying on that
 * model and those subscriptions. did_start_ is set when the animation is started and cleared when
 * it ends.
 */
#include "src/model/battle/objects/bullet/ui/bullet_rig.h"

#include "engine/render/mesh_renderer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_bullet {

bullet_rig::~bullet_rig() {
  if (model_) {
    // Handlers come off while the model still exists; after dispose() model_ is null and this
    // block is skipped.
    remove_event();
    model_->dispose();
  }
}

bool bullet_rig::init_model() {
  if (model_) return true;
  auto made = std::make_unique<ns_model::model_rig>();
  if (!made->init(&game_obj())) return false;
  // Kept only once its init succeeded, so a non-null model_ is a bound one.
  model_ = std::move(made);
  return true;
}

bool bullet_rig::reset_setting() {
  return util_mgr::instance().reset_mesh_renderer_setting(game_obj().get_component<engine::mesh_renderer>());
}

bool bullet_rig::init(const record_ptr& in_data) {
  if (!in_data) return false;
  type_ = bullet_enum::item_type::RIG;
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  init_model();
  reset_setting();
  set_info(*row);
  add_event();
  return true;
}

bool bullet_rig::set_data(const record_ptr& in_data) {
  const std::shared_ptr<bullet_data> row = take_record(in_data);
  if (!row) return false;
  set_info(*row);
  return true;
}

bool bullet_rig::set_info(const bullet_data& in_row) {
  (void)in_row;
  place();
  return start_bullet();
}

bool bullet_rig::place() {
  engine::vec3 dest;
  // On failure the object stays where it was.
  if (!find_dest(POS_JITTER, dest)) return false;
  transform().set_position(dest);
  return true;
}

bool bullet_rig::start_bullet() {
  if (!bullet_obj_data_ || did_start_) return false;
  if (bullet_obj_data_->delay() != 0.0f) {
    start_routine(wait_for_start(bullet_obj_data_->delay()));
    return true;
  }
  return start_move();
}

engine::routine bullet_rig::wait_for_start(float in_delay) {
  co_await engine::wait_seconds{in_delay};
  // The model may be gone, or the projectile already started, by the time the wait ends.
  if (!model_ || did_start_) co_return;
  did_start_ = true;
  model_->play(ANI_ATTACK, false, true, true);
}

bool bullet_rig::start_move() {
  if (!model_) return false;
  did_start_ = true;
  return model_->play(ANI_ATTACK, false, true, true);
}

void bullet_rig::onEvent(const std::string& in_event_name, int in_value) {
  (void)in_value;
  // did_start_ stays set here, so the end of the animation still reaches onArrived() and completes
  // the projectile.
  if (in_event_name == EVENT_ATTACK && bullet_obj_data_) do_hurt();
}

void bullet_rig::onComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_ATTACK) onArrived();
}

void bullet_rig::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  // Cleared before dispatch_complete(), because a projectile handed out again could not start
  // while it is set.
  did_start_ = false;
  // Runs whether or not the attack event already called do_hurt(), so a single hit per flight
  // depends on do_hurt() ignoring the repeat.
  do_hurt();
  dispatch_complete();
}

bool bullet_rig::add_event() {
  // When the base refuses, the model handlers are not added either.
  if (!model_ || !bullet_abstract::add_event()) return false;
  model_->event_event.add(this, &bullet_rig::onEvent);
  model_->event_complete.add(this, &bullet_rig::onComplete);
  return true;
}

bool bullet_rig::remove_event() {
  if (!model_ || !bullet_abstract::remove_event()) return false;
  model_->event_event.remove(this, &bullet_rig::onEvent);
  model_->event_complete.remove(this, &bullet_rig::onComplete);
  return true;
}

void bullet_rig::dispose() {
  // The base goes first, while model_ is still there: remove_event() does nothing without it.
  bullet_abstract::dispose();
  if (model_) {
    model_->dispose();
    model_.reset();
  }
}

}  // namespace ns_bullet
