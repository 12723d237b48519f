/*
 * Plays animation entries on numbered tracks and tells listeners about timed events and
 * completions. update scales the frame time and hands each entry to advance, which moves it
 * through its pass and calls raise_events and raise_complete. Both answer whether the entry still
 * holds its track, because a listener may have replaced or cleared it, and advance raises nothing
 * more for it after a false answer.
 */
#include "engine/rig/rig_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::string& rig_track_entry::animation_name() const {
  static const std::string empty;
  return animation_ ? animation_->name : empty;
}

rig_state::rig_state(std::shared_ptr<const rig_data> data) : data_(std::move(data)) {}

std::shared_ptr<rig_track_entry> rig_state::set_animation(int track, std::string_view name, bool loop) {
  if (track < 0 || !data_) return nullptr;
  const rig_animation_data* a = data_->find_animation(name);
  if (!a) return nullptr;
  auto e = std::make_shared<rig_track_entry>();
  e->animation_ = a;
  e->track_ = track;
  e->loop_ = loop;
  e->mix_duration_ = default_mix_;
  // Skipped track numbers stay null, which update passes over.
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
  tracks_[static_cast<std::size_t>(track)] = e;
  return e;
}

std::shared_ptr<rig_track_entry> rig_state::current(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

void rig_state::clear_track(int track) {
  if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[static_cast<std::size_t>(track)].reset();
}

void rig_state::clear_tracks() {
  for (auto& t : tracks_) t.reset();
}

// Both kinds of listener share one list and one id sequence, so remove_listener needs only the id.
int rig_state::add_event_listener(event_listener fn) {
  auto l = std::make_shared<listener>();
  l->id = next_listener_id_++;
  l->on_event = std::move(fn);
  listeners_.push_back(l);
  return l->id;
}

int rig_state::add_complete_listener(complete_listener fn) {
  auto l = std::make_shared<listener>();
  l->id = next_listener_id_++;
  l->on_complete = std::move(fn);
  listeners_.push_back(l);
  return l->id;
}

bool rig_state::remove_listener(int id) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->removed = true;  // a notification under way skips it
      listeners_.erase(it);
      return true;
    }
  }
  return false;
}

bool rig_state::is_current(const std::shared_ptr<rig_track_entry>& e) const { return current(e->track_) == e; }

bool rig_state::raise_events(const std::shared_ptr<rig_track_entry>& e, double from, double to, bool through_end) {
  for (const rig_event_key& key : e->animation_->events) {
    const double t = key.time;
    if (t < from) continue;
    // Leaving out the end keeps a key on a frame boundary from firing twice: with steps of 0.25, a
    // key at 0.5 is skipped in [0.25, 0.5) and raised in [0.5, 0.75). The break relies on sorted
    // keys.
    if (through_end ? t > to : t >= to) break;
    const rig_event ev{key.data, key.int_value, key.time};
    // Listeners may add or remove others while called, so the walk uses a copy; one added now
    // first hears the next key.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) {
      if (l->removed || !l->on_event) continue;
      l->on_event(*e, ev);
      if (!is_current(e)) return false;
    }
  }
  return is_current(e);
}

bool rig_state::raise_complete(const std::shared_ptr<rig_track_entry>& e) {
  e->complete_ = true;
  const auto snapshot = listeners_;
  for (const auto& l : snapshot) {
    if (l->removed || !l->on_complete) continue;
    l->on_complete(*e);
    if (!is_current(e)) return false;
  }
  return true;
}

void rig_state::advance(const std::shared_ptr<rig_track_entry>& e, double d) {
  const double len = e->animation_->length;
  // Keeps counting after a non-looping entry completes, while pass_time_ stays at the length.
  e->track_time_ += d;
  double from = e->pass_time_;
  double local = from + d;
  if (!e->loop_) {
    if (e->complete_) return;
    const bool ends = local >= len;
    e->pass_time_ = ends ? len : local;
    if (!raise_events(e, from, ends ? len : local, ends)) return;
    if (ends) raise_complete(e);
    return;
  }
  if (!(len > 0.0)) return;  // a loop without length has nothing to run through
  // Whole passes may fit in one update at a high speed: each raises all of its events (up to
  // a bound, past which a pass far shorter than a frame just skips to where it stands).
  int passes = 0;
  // With length 0.6, pass time 0.5 and a step of 0.8, local starts at 1.3: the loop raises [0.5,
  // 0.6], then [0, 0.6], and leaves about 0.1 for the call after it.
  while (local >= len) {
    if (++passes > 4096) {
      local = std::fmod(local, len);
      break;
    }
    e->pass_time_ = 0.0;
    if (!raise_events(e, from, len, true)) return;
    if (complete_looping_ && !e->complete_ && !raise_complete(e)) return;
    local -= len;
    from = 0.0;
  }
  e->pass_time_ = local;
  raise_events(e, from, local, false);
}

void rig_state::update(float dt) {
  const double d = static_cast<double>(dt) * static_cast<double>(time_scale_);
  // Negated so that a NaN step is refused along with a negative one.
  if (!(d >= 0.0)) return;
  // Tracks may be set or cleared by listeners: walk by index, each entry held while it runs.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const std::shared_ptr<rig_track_entry> e = tracks_[i];
    if (e && e->animation_) advance(e, d);
  }
}

}  // namespace engine
