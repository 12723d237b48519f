/*
 * Runs one main voice and a list of one-shots as plain clocks, with no samples involved. Starting
 * a voice needs a loaded clip and an active source, and is reported to the mixer; update then
 * moves the clocks on until a voice ends, wraps or finds its clip unloaded. The constructor and
 * destructor keep the mixer's raw pointer to this source valid.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/app.h"

namespace engine {

audio_source::audio_source() { audio_mixer::instance().add(this); }

audio_source::~audio_source() { audio_mixer::instance().remove(this); }

void audio_source::set_clip(std::shared_ptr<audio_clip> c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  playing_ = false;
  main_ = voice{};
}

// NaN is handled apart because std::clamp would pass it through.
void audio_source::set_volume(float v) { volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

bool audio_source::play() {
  if (!clip_ || !clip_->loaded() || !is_active_and_enabled()) return false;
  main_ = voice{clip_, 1.0f, 0.0};
  playing_ = true;
  audio_mixer::instance().note_play(clip_->name(), volume_, false);
  return true;
}

void audio_source::stop() {
  playing_ = false;
  main_ = voice{};
  one_shots_.clear();
}

bool audio_source::play_one_shot(std::shared_ptr<audio_clip> c, float volume_scale) {
  if (!c || !c->loaded() || !is_active_and_enabled()) return false;
  // The name must be read before the next line moves c away.
  audio_mixer::instance().note_play(c->name(), volume_ * volume_scale, true);
  one_shots_.push_back(voice{std::move(c), volume_scale, 0.0});
  return true;
}

void audio_source::advance(double seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0)) return;
  if (playing_) {
    const double length = main_.clip ? main_.clip->length() : 0.0;
    main_.time += seconds;
    if (!main_.clip || !main_.clip->loaded()) {
      playing_ = false;
    } else if (main_.time >= length) {
      // The remainder keeps the overshoot: 2.25 seconds into a 2 second loop continues at 0.25. A
      // zero-length clip stops even when looping, as fmod by 0 would give NaN.
      if (loop_ && length > 0.0) {
        main_.time = std::fmod(main_.time, length);
      } else {
        playing_ = false;
        main_.time = length;
      }
    }
  }
  for (auto& v : one_shots_) v.time += seconds;
  std::erase_if(one_shots_, [](const voice& v) { return !v.clip->loaded() || v.time >= v.clip->length(); });
}

void audio_source::update() { advance(app().unscaled_delta_time()); }

}  // namespace engine
