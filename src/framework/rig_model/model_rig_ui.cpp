/*
 * Binds to one rig graphic and steers its animation state. The skeleton and state are cached as
 * raw pointers and checked against the graphic at each use, so a playback call returns false once
 * the graphic is gone or holds another state. init has to succeed before play can. Events from the
 * state pass through the listener to onEvent and onComplete, which raise the two public events;
 * track_entry_ is the play that a completion is matched against.
 */
#include "src/framework/rig_model/model_rig_ui.h"

#include "engine/core/game_object.h"

namespace ns_model {

// Holds the wrapper's own address without owning the wrapper. Weak copies of it expire when the
// wrapper is destroyed, which is how callbacks can tell.
model_rig_ui::model_rig_ui() : self_(std::make_shared<model_rig_ui*>(this)) {}

model_rig_ui::~model_rig_ui() {
  unsubscribe();
  self_.reset();
}

engine::rig_state* model_rig_ui::state() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  // The cached pointer is only compared here, not followed, so a state the graphic has since
  // replaced yields null instead of a stale pointer.
  return (g && ani_state_ && g->state() == ani_state_) ? ani_state_ : nullptr;
}

engine::rig_skeleton* model_rig_ui::skeleton() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return (g && skeleton_ && g->skeleton() == skeleton_) ? skeleton_ : nullptr;
}

bool model_rig_ui::init(engine::rig_graphic* in_skeleton_graphic) {
  // Has to run before the members are cleared: it finds the old state through state(), which would
  // return null afterwards and leave the old subscription unreached.
  unsubscribe();
  skeleton_graphic_ = nullptr;
  skeleton_ = nullptr;
  ani_state_ = nullptr;
  skeleton_data_.reset();
  track_entry_.reset();

  if (!in_skeleton_graphic || !in_skeleton_graphic->alive()) return false;
  skeleton_graphic_ = in_skeleton_graphic;
  skeleton_ = in_skeleton_graphic->skeleton();
  // A failure from here on leaves skeleton_graphic_ set, so colour and raycast calls still reach
  // the graphic while play, pause and speed find no state.
  if (!skeleton_) return false;
  skeleton_data_ = skeleton_->data();
  if (!skeleton_data_) return false;
  ani_state_ = in_skeleton_graphic->state();
  if (!ani_state_) return false;
  subscribe();
  return true;
}

void model_rig_ui::subscribe() {
  listener_.subscribe(state(), std::weak_ptr<model_rig_ui*>(self_), &model_rig_ui::onEvent, &model_rig_ui::onComplete);
}

void model_rig_ui::unsubscribe() { listener_.unsubscribe(state()); }

bool model_rig_ui::play(std::string_view in_name, bool in_is_loop) {
  engine::rig_state* st = state();
  // The name is looked up before the track is touched, so an unknown or empty name leaves the
  // current animation running.
  if (!st || !skeleton_data_ || in_name.empty() || !skeleton_data_->find_animation(in_name)) return false;
  auto entry = st->set_animation(0, in_name, in_is_loop);
  if (!entry) return false;
  track_entry_ = entry;
  return true;
}

bool model_rig_ui::clear_tracks() {
  engine::rig_state* st = state();
  if (!st) return false;
  st->clear_tracks();
  track_entry_.reset();
  return true;
}

bool model_rig_ui::stop() { return clear_tracks(); }

bool model_rig_ui::resume() {
  engine::rig_state* st = state();
  if (!st) return false;
  // Writes 1 rather than the speed from before the pause: after set_speed(2), pause and resume,
  // the model plays at 1.
  st->set_time_scale(1.0f);
  return true;
}

bool model_rig_ui::pause() {
  engine::rig_state* st = state();
  if (!st) return false;
  st->set_time_scale(0.0f);
  return true;
}

bool model_rig_ui::set_flip(bool in_is_flip) {
  engine::rig_skeleton* sk = skeleton();
  if (!sk) return false;
  // Sets the sign outright instead of negating the current scale, so repeating a call does not
  // flip the model back. An x scale of another size is overwritten.
  sk->set_scale_x(in_is_flip ? -1.0f : 1.0f);
  return true;
}

const engine::rig_event_data* model_rig_ui::find_event(std::string_view in_event_name) const {
  if (!skeleton_data_ || in_event_name.empty()) return nullptr;
  return skeleton_data_->find_event(in_event_name);
}

const engine::rig_bone* model_rig_ui::find_bone(std::string_view in_bone_name) const {
  engine::rig_skeleton* sk = skeleton();
  return sk ? sk->find_bone(in_bone_name) : nullptr;
}

// Keeps the binding and the subscription, so play still works afterwards, but listeners have to be
// added again.
void model_rig_ui::dispose() {
  clear_tracks();
  event_event.clear();
  event_complete.clear();
}

std::string model_rig_ui::current_ani_name() const {
  if (!track_entry_ || track_entry_->is_complete()) return "";
  return track_entry_->animation_name();
}

engine::transform* model_rig_ui::animation_transform() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? &g->transform() : nullptr;
}

engine::ui::rect_transform* model_rig_ui::rect_transform() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? g->get_component<engine::ui::rect_transform>() : nullptr;
}

engine::color model_rig_ui::color() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? g->get_color() : engine::color::white();
}

void model_rig_ui::set_color(engine::color in_color) {
  if (engine::rig_graphic* g = skeleton_graphic_.get()) g->set_color(in_color);
}

float model_rig_ui::alpha() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? g->get_color().a : 1.0f;
}

void model_rig_ui::set_alpha(float in_alpha) {
  engine::rig_graphic* g = skeleton_graphic_.get();
  if (!g) return;
  // The current colour is read back first so that red, green and blue survive the write.
  engine::color c = g->get_color();
  c.a = in_alpha;
  g->set_color(c);
}

bool model_rig_ui::raycast_target() const {
  engine::rig_graphic* g = skeleton_graphic_.get();
  return g ? g->raycast_target() : false;
}

void model_rig_ui::set_raycast_target(bool in_value) {
  if (engine::rig_graphic* g = skeleton_graphic_.get()) g->set_raycast_target(in_value);
}

float model_rig_ui::speed() const {
  engine::rig_state* st = state();
  // -1 keeps an unbound model apart from a paused one, which reads 0.
  return st ? st->time_scale() : -1.0f;
}

void model_rig_ui::set_speed(float in_value) {
  if (engine::rig_state* st = state()) st->set_time_scale(in_value);
}

void model_rig_ui::onEvent(const engine::rig_track_entry&, const engine::rig_event& in_event) {
  if (!in_event.data) return;
  event_event.raise(in_event.data->name, in_event.int_value);
}

void model_rig_ui::onComplete(const engine::rig_track_entry& in_entry) {
  // Entries are matched by address, so another entry playing the same animation name is not
  // reported as this one's completion.
  if (!track_entry_ || &in_entry != track_entry_.get() || !in_entry.animation()) return;
  // Keeps the entry alive while listeners run, since one that calls play or stop makes
  // track_entry_ let go of it.
  const std::shared_ptr<engine::rig_track_entry> completed = track_entry_;
  // Taken before the raise because a listener may destroy the wrapper; after that, no member may
  // be read.
  std::weak_ptr<model_rig_ui*> alive = self_;
  event_complete.raise(in_entry.animation_name());
  if (alive.expired()) return;  // a listener dropped the wrapper
  // A listener that played the next animation keeps its new entry.
  if (track_entry_ == completed) track_entry_.reset();
}

}  // namespace ns_model
