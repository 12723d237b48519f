/*
 * Keeps raw pointers to the registered sources and a bounded log of started plays. Sources report
 * each successful start through note_play, while voices() stores nothing and reads the sources'
 * current state on every call.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"

namespace engine {

audio_mixer& audio_mixer::instance() {
  static audio_mixer m;
  return m;
}

void audio_mixer::reset() {
  log_.clear();
  plays_started_ = 0;
}

void audio_mixer::remove(audio_source* s) { std::erase(sources_, s); }

void audio_mixer::note_play(const std::string& clip, float volume, bool one_shot) {
  ++plays_started_;
  const app* a = app::current();
  log_.push_back(started{clip, volume, one_shot, a ? a->frame_count() : 0});
  // One entry goes in per call, so dropping one is enough to hold the limit; plays_started_ still
  // counts the dropped ones.
  if (log_.size() > log_capacity) log_.pop_front();
}

std::vector<audio_mixer::playing> audio_mixer::voices() const {
  std::vector<playing> out;
  for (audio_source* s : sources_) {
    if (!s->alive()) continue;
    if (s->is_playing() && s->clip()) out.push_back(playing{s, s->clip()->name(), s->volume(), s->loop(), false, s->time()});
    for (const auto& v : s->one_shots()) {
      out.push_back(playing{s, v.clip->name(), s->volume() * v.volume_scale, false, true, static_cast<float>(v.time)});
    }
  }
  return out;
}

// Builds the whole voice list just to count it, so a caller needing both should call voices()
// once.
int audio_mixer::voice_count() const { return static_cast<int>(voices().size()); }

}  // namespace engine
