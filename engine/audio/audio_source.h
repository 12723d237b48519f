// An audio source on a scene object: one clip played as its main voice (volume, loop, play,
// stop), plus one-shots that overlap it and each other, each with its own volume scale.
// Headless there is no sound, but the state is complete: what sounds, how loud, for how long.
// Voices run on real (unscaled) time in the source's update; a voice of a non-looping clip ends
// when its clip's length has played. Disabling or destroying the source silences it. Every
// source is known to the audio mixer.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class audio_source : public component {
 public:
  static constexpr const char* TAG = "engine.audio_source";

  struct voice {
    std::shared_ptr<audio_clip> clip;
    float volume_scale = 1.0f;
    double time = 0.0;  // seconds played
  };

  audio_source();
  ~audio_source() override;

  const std::shared_ptr<audio_clip>& clip() const { return clip_; }
  // A new clip stops the main voice (one-shots go on).
  void set_clip(std::shared_ptr<audio_clip> c);
  float volume() const { return volume_; }
  void set_volume(float v);  // clamped to 0 .. 1
  bool loop() const { return loop_; }
  void set_loop(bool v) { loop_ = v; }

  // Plays the clip from its start (restarting it when it plays); false without a loaded clip
  // or while the source is not active.
  bool play();
  // Silences the main voice and every one-shot.
  void stop();
  bool is_playing() const { return playing_; }
  // Seconds into the main voice.
  float time() const { return static_cast<float>(main_.time); }

  // Plays a clip once over whatever sounds; false for a null or unloaded clip or while the
  // source is not active.
  bool play_one_shot(std::shared_ptr<audio_clip> c, float volume_scale = 1.0f);
  const std::vector<voice>& one_shots() const { return one_shots_; }

  // Runs the voices on by `seconds` (the update does this with the frame's real time).
  void advance(double seconds);

 protected:
  void on_disable() override { stop(); }
  void update() override;

 private:
  std::shared_ptr<audio_clip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  voice main_;
  std::vector<voice> one_shots_;
};

}  // namespace engine
