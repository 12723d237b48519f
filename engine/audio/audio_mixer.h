// What plays: every live audio source registers here, and the mixer answers which voices sound
// now (clip, effective volume, one-shot or main, time) and keeps a short log of the plays
// started, so that headless runs and tests can hear the game. Plain process-wide singleton.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class audio_source;

class audio_mixer {
 public:
  static constexpr const char* TAG = "engine.audio_mixer";
  static constexpr std::size_t log_capacity = 256;

  struct playing {
    ref<audio_source> source;
    std::string clip;
    float volume = 1.0f;  // source volume times the one-shot's scale
    bool loop = false;
    bool one_shot = false;
    float time = 0.0f;
  };

  struct started {
    std::string clip;
    float volume = 1.0f;
    bool one_shot = false;
    std::int64_t frame = 0;
  };

  static audio_mixer& instance();
  // Forgets the play log and its count (sources stay registered).
  void reset();

  // Every voice sounding now, source by source in registration order.
  std::vector<playing> voices() const;
  int voice_count() const;
  // The last plays started (oldest first, at most log_capacity) and how many were started.
  const std::deque<started>& log() const { return log_; }
  std::int64_t plays_started() const { return plays_started_; }

 private:
  friend class audio_source;
  audio_mixer() = default;
  void add(audio_source* s) { sources_.push_back(s); }
  void remove(audio_source* s);
  void note_play(const std::string& clip, float volume, bool one_shot);

  // A source leaves in its destructor, so the pointers here are always live.
  std::vector<audio_source*> sources_;
  std::deque<started> log_;
  std::int64_t plays_started_ = 0;
};

}  // namespace engine
