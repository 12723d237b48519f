/*
 * Drives one skeletal model through pointers to a skeleton and state that belong to the rig. state
 * and skeleton therefore compare them with what the rig holds now and give null on a difference,
 * and the other methods go through these two. init gathers the pieces and subscribes, play keeps
 * the entry it started, and onEvent and onComplete pass on calls for that entry alone.
 */
#include "src/framework/rig_model/model_rig.h"

#include "engine/core/game_object.h"
#include "src/framework/rig_model/model_rig_setting.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_model {

// The token owns a slot holding this pointer, not the wrapper itself; once the destructor drops
// it, a listener's lock finds nothing.
model_rig::model_rig() : self_(std::make_shared<model_rig*>(this)) {}

model_rig::~model_rig() {
  unsubscribe();
  self_.reset();
}

engine::rig_state* model_rig::state() const {
  engine::rig_animation* ani = animation_.get();
  // ani_state_ is compared but not read through, so a pointer to a state the rig has replaced does
  // no harm here.
  return (ani && ani_state_ && ani->state() == ani_state_) ? ani_state_ : nullptr;
}

engine::rig_skeleton* model_rig::skeleton() const {
  engine::rig_animation* ani = animation_.get();
  return (ani && skeleton_ && ani->skeleton() == skeleton_) ? skeleton_ : nullptr;
}

engine::transform* model_rig::animation_transform() const {
  engine::rig_animation* ani = animation_.get();
  return ani ? &ani->transform() : nullptr;
}

bool model_rig::init(engine::game_object* in_game_obj) {
  // Must come before the fields are cleared: state() needs animation_ and ani_state_ to find the
  // state whose listeners are to go.
  unsubscribe();
  game_obj_ = nullptr;
  mesh_renderer_ = nullptr;
  animation_ = nullptr;
  skeleton_ = nullptr;
  ani_state_ = nullptr;
  skeleton_data_.reset();
  track_entry_.reset();

  // A failure leaves the pieces found so far in place, but ani_state_ is taken last, so state()
  // stays null and play answers false.
  auto fail = [](const char* in_msg) {
    log_mgr::instance().log_error(TAG, in_msg);
    return false;
  };
  if (!in_game_obj || !in_game_obj->alive()) return fail("init. game obj null");
  game_obj_ = in_game_obj;
  mesh_renderer_ = in_game_obj->get_component<engine::mesh_renderer>();
  if (!mesh_renderer_) return fail("init. mesh_renderer null");
  animation_ = in_game_obj->get_component<engine::rig_animation>();
  if (!animation_) return fail("init. animation null");
  if (!animation_transform()) return fail("init. animation_transform null");
  skeleton_ = animation_->skeleton();
  if (!skeleton_) return fail("init. skeleton null");
  skeleton_data_ = skeleton_->data();
  if (!skeleton_data_) return fail("init. skeleton data null");
  ani_state_ = animation_->state();
  if (!ani_state_) return fail("init. animation state null");
  subscribe();
  return true;
}

void model_rig::subscribe() {
  listener_.subscribe(state(), std::weak_ptr<model_rig*>(self_), &model_rig::onEvent, &model_rig::onComplete);
}

void model_rig::unsubscribe() { listener_.unsubscribe(state()); }

bool model_rig::play(std::string_view in_name, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani) {
  engine::rig_state* st = state();
  // An unknown name is refused before anything changes, so the current entry goes on and still
  // reports its events.
  if (!st || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  bool blend = in_use_blending;
  // After "idle", playing "idle" again with both flags set gives a mix of 0, while "run" gets 0.1.
  // The last name outlives stop and completion, so a replay after either counts as the same
  // animation.
  if (in_use_blending && in_not_blend_same_ani) blend = in_name != last_ani_name_;
  auto entry = st->set_animation(0, in_name, in_is_loop);
  if (!entry) return false;
  // From here on, callbacks of the previous entry no longer match and are dropped.
  track_entry_ = entry;
  entry->set_mix_duration(blend ? MIX_DURATION : 0.0f);
  last_ani_name_ = std::string(in_name);
  return true;
}

float model_rig::get_time(std::string_view in_name, bool in_is_origin) const {
  if (!skeleton_data_ || !(time_scale_ > 0.0f) || in_name.empty()) return 0.0f;
  const engine::rig_animation_data* ani = skeleton_data_->find_animation(in_name);
  if (!ani) return 0.0f;
  // A 2 second animation at speed 4 answers 0.5, or 2 with in_is_origin. The stored speed counts,
  // so pause does not alter the result.
  return in_is_origin ? ani->length : ani->length / time_scale_;
}

bool model_rig::set_flip(bool in_is_flip) {
  engine::rig_skeleton* sk = skeleton();
  if (!sk) return false;
  // The scale is set, not toggled: passing true twice leaves the model flipped.
  sk->set_scale_x(in_is_flip ? -1.0f : 1.0f);
  return true;
}

bool model_rig::set_speed(float in_speed) {
  // Not-a-number fails every comparison, so the negated test refuses it together with negative
  // speeds.
  if (!(in_speed >= 0.0f)) return false;
  // A speed of 8 is stored as 5. It is stored without a state too, so true does not mean that a
  // state received it.
  time_scale_ = util_mgr::instance().find_value(in_speed, 0.0f, TIME_SCALE_MAX);
  if (engine::rig_state* st = state()) st->set_time_scale(time_scale_);
  return true;
}

bool model_rig::resume() { return set_ani_time_scale(time_scale_); }

bool model_rig::pause() { return set_ani_time_scale(0.0f); }

bool model_rig::set_ani_time_scale(float in_value) {
  engine::rig_state* st = state();
  if (!st) return false;
  st->set_time_scale(in_value);
  return true;
}

bool model_rig::stop() {
  // Without an entry the callbacks are ignored, so a stopped animation raises no completion. play
  // does not set the time scale back; resume and set_speed do.
  track_entry_.reset();
  return set_ani_time_scale(0.0f);
}

bool model_rig::has_ani(std::string_view in_name) const {
  return skeleton_data_ && !in_name.empty() && skeleton_data_->find_animation(in_name);
}

const engine::rig_event_data* model_rig::find_event(std::string_view in_event_name) const {
  if (!skeleton_data_ || in_event_name.empty()) return nullptr;
  return skeleton_data_->find_event(in_event_name);
}

const engine::rig_bone* model_rig::find_bone(std::string_view in_bone_name) const {
  engine::rig_skeleton* sk = skeleton();
  if (!sk || in_bone_name.empty()) return nullptr;
  return sk->find_bone(in_bone_name);
}

// Clears the subscribers of the two public events; the wrapper's own listeners on the rig state
// stay until init or the destructor removes them.
void model_rig::dispose() {
  dispose_tracks();
  event_event.clear();
  event_complete.clear();
}

bool model_rig::dispose_tracks() {
  engine::rig_state* st = state();
  if (!st) return false;
  st->clear_tracks();
  track_entry_.reset();
  return true;
}

std::string model_rig::current_ani_name() const {
  if (!track_entry_ || track_entry_->is_complete()) return "";
  return track_entry_->animation_name();
}

engine::color model_rig::color() const {
  engine::rig_skeleton* sk = skeleton();
  return sk ? sk->get_color() : engine::color::white();
}

void model_rig::set_color(engine::color in_color) {
  if (engine::rig_skeleton* sk = skeleton()) sk->set_color(in_color);
}

float model_rig::alpha() const {
  engine::rig_skeleton* sk = skeleton();
  return sk ? sk->get_color().a : 1.0f;
}

void model_rig::set_alpha(float in_alpha) {
  engine::rig_skeleton* sk = skeleton();
  if (!sk) return;
  // Read, changed and written back whole, so that red, green and blue keep their values.
  engine::color c = sk->get_color();
  c.a = in_alpha;
  sk->set_color(c);
}

std::string model_rig::sorting_layer() const {
  return mesh_renderer_ ? mesh_renderer_->sorting_layer_name() : std::string();
}

void model_rig::set_sorting_layer(const std::string& in_name) {
  if (mesh_renderer_) mesh_renderer_->set_sorting_layer_name(in_name);
}

int model_rig::sorting_order() const { return mesh_renderer_ ? mesh_renderer_->sorting_order() : -1; }

void model_rig::set_sorting_order(int in_order) {
  if (mesh_renderer_) mesh_renderer_->set_sorting_order(in_order);
}

void model_rig::onEvent(const engine::rig_track_entry& in_entry, const engine::rig_event& in_event) {
  // Addresses are compared, not names, so a replaced entry of the same animation is also ignored.
  if (!track_entry_ || &in_entry != track_entry_.get() || !in_event.data || event_event.empty()) return;
  event_event.raise(in_event.data->name, in_event.int_value);
}

void model_rig::onComplete(const engine::rig_track_entry& in_entry) {
  if (!track_entry_ || &in_entry != track_entry_.get() || event_complete.empty()) return;
  // Copied while the entry and last_ani_name_ still exist, since the reset below may free the one
  // and a listener the other.
  const std::string name = in_entry.animation() ? in_entry.animation_name() : last_ani_name_;
  // Reset before the raise, so that an entry started by a listener's play is not wiped. This entry
  // passes on no further events or completions.
  track_entry_.reset();
  // The raise may destroy this wrapper: nothing of it is touched afterwards.
  event_complete.raise(name);
}

}  // namespace ns_model
