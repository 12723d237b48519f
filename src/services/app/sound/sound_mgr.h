// ns_sound::sound_mgr: background music and short effects through two audio sources. Effects
// are rationed (15 sounding plays of one effect, 30 overall, unless forced); a play counts for
// the clip's length plus 0.1 s of real time, so counts also fall while the game is paused.
// Persistent scene component (first keeps itself, a later duplicate destroys its object);
// the sources are set by its builder. It takes its volumes from the settings when it starts; the
// settings set them on every change. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/services/app/sound/sound_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"

namespace ns_sound {

class sound_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_mgr";
  static constexpr int MAX_SAME_EFFECT_COUNT = 15;
  static constexpr int MAX_TOTAL_EFFECT_COUNT = 30;
  static constexpr const char* BGM_PATH_FORMAT = "sound/bgm/{0}";

  using effect_type = sound_enum::effect_type;
  using bgm_type = sound_enum::bgm_type;

  static sound_mgr* instance() { return instance_.get(); }

  // The two sources (set by the builder).
  void set_sources(engine::audio_source* in_bgm, engine::audio_source* in_effect) {
    audio_bgm_ = in_bgm;
    audio_effect_ = in_effect;
  }
  engine::audio_source* audio_bgm() const { return audio_bgm_.get(); }
  engine::audio_source* audio_effect() const { return audio_effect_.get(); }

  bool play_bgm(bgm_type in_type, bool in_is_force);
  bool stop_bgm();
  bool play_effect(effect_type in_type, float in_volume, bool in_is_force);
  bool add_effect(effect_type in_type, const std::shared_ptr<engine::audio_clip>& in_clip);
  std::shared_ptr<engine::audio_clip> get_effect(effect_type in_type) const;
  static std::string get_bgm_path(bgm_type in_type);
  // Stops both sources; no play is accepted until the frame after resume.
  bool pause();
  bool resume();
  // Stops every pending release and clears every count.
  bool stop_effect();
  bool reset_effect_use_items();
  bool bgm_volume_set(float in_volume);
  bool effect_volume_set(float in_volume);
  bool save_prev_bgm();
  bool dispose_current_bgm();
  void Dispose() { dispose_current_bgm(); }

  float volume_bgm() const { return volume_bgm_; }
  void set_volume_bgm(float in_value);
  float volume_effect() const { return volume_effect_; }
  void set_volume_effect(float in_value);
  bool use_bgm() const { return volume_bgm_ > 0.0f; }
  bool use_effect() const { return volume_effect_ > 0.0f; }
  int total_playing_effect_count() const;
  int effect_use_count(effect_type in_type) const { return effect_use_items_.get_item(in_type); }
  bool is_pause() const { return is_pause_; }
  bgm_type current_bgm_type() const { return current_bgm_type_; }
  bgm_type prev_bgm_type() const { return prev_bgm_type_; }
  const std::shared_ptr<engine::audio_clip>& current_bgm() const { return current_bgm_; }

  // |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
  static bool approximately(float a, float b);

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void onBgmLoadComplete(const std::string& in_path, const std::shared_ptr<engine::audio_clip>& in_audio_clip,
                         const obj_list& in_obj_list);
  bool play_bgm_internal();
  bool is_sleep_mode() const;
  engine::routine release_routine(effect_type in_type, float in_seconds);

  engine::ref<engine::audio_source> audio_bgm_;
  engine::ref<engine::audio_source> audio_effect_;
  data_struct<effect_type, std::shared_ptr<engine::audio_clip>> effect_items_;
  data_struct<effect_type, int> effect_use_items_;
  float volume_bgm_ = 1.0f;
  float volume_effect_ = 1.0f;
  std::shared_ptr<engine::audio_clip> current_bgm_;
  bool is_pause_ = false;
  bool is_resume_reserved_ = false;
  bgm_type current_bgm_type_ = bgm_type::NONE;
  bgm_type prev_bgm_type_ = bgm_type::NONE;

  static inline engine::ref<sound_mgr> instance_;
};

}  // namespace ns_sound
