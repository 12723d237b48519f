/*
 * Plays one music track and rationed short effects, each kind through its own audio source. Music
 * goes from play_bgm() through the resource loader to onBgmLoadComplete(), which keeps the clip
 * and starts it; current_bgm_type_ ties the request to its completion. Effects come from clips
 * registered beforehand with add_effect(), and each play raises a count that release_routine()
 * lowers later. The pause flag, sleep mode and the matching volume can each make play_bgm() and
 * play_effect() refuse.
 */
#include "src/services/app/sound/sound_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_sound {

void sound_mgr::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

void sound_mgr::start() {
  util_mgr::instance().check_null(TAG, audio_bgm_.get(), "audio_bgm");
  util_mgr::instance().check_null(TAG, audio_effect_.get(), "audio_effect");
  // The sources exist now (the builder sets them after the component is added).
  set_volume_bgm(game_info_mgr::instance().sound_volume_bgm());
  set_volume_effect(game_info_mgr::instance().sound_volume_effect());
}

bool sound_mgr::is_sleep_mode() const { return game_info_mgr::instance().is_sleep_mode(); }

void sound_mgr::update() {
  if (!is_resume_reserved_) return;
  is_pause_ = false;
  is_resume_reserved_ = false;
  // pause() leaves the clip on the source and current_bgm_type_ unchanged, so there is still a
  // track to start here without loading it again.
  if (audio_bgm_) audio_bgm_->play();
}

bool sound_mgr::approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The tolerance is relative: near 0.5 it is about 5e-7. The tiny floor matters when both values
  // are 0, because the relative part is then 0 and a strict "less than" would call equal values
  // different.
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

std::string sound_mgr::get_bgm_path(bgm_type in_type) {
  std::string name;
  switch (in_type) {
    case bgm_type::NORMAL_1:
      name = "sunday_in_heaven";
      break;
    case bgm_type::VORUN_1:
      name = "combat_orchestral";
      break;
    default:
      // An empty path tells play_bgm() to refuse before it changes any state; NONE ends up here.
      return std::string();
  }
  std::string path = BGM_PATH_FORMAT;
  // The format must keep its "{0}", since replace() throws std::out_of_range when find() returns
  // npos. NORMAL_1 gives "sound/bgm/sunday_in_heaven".
  path.replace(path.find("{0}"), 3, name);
  return path;
}

int sound_mgr::total_playing_effect_count() const {
  int total = 0;
  for (const auto& key : effect_use_items_.index_list()) total += effect_use_items_.get_item(key);
  return total;
}

bool sound_mgr::add_effect(effect_type in_type, const std::shared_ptr<engine::audio_clip>& in_clip) {
  if (!audio_effect_ || in_type == effect_type::NONE || !in_clip || effect_items_.has_item(in_type)) return false;
  return effect_items_.add(in_type, in_clip);
}

std::shared_ptr<engine::audio_clip> sound_mgr::get_effect(effect_type in_type) const {
  if (in_type == effect_type::NONE) return nullptr;
  return effect_items_.get_item(in_type);
}

bool sound_mgr::play_effect(effect_type in_type, float in_volume, bool in_is_force) {
  if (!audio_effect_ || is_pause_ || !(volume_effect_ > 0.0f) || is_sleep_mode()) return false;
  const float scale = volume_effect_ * in_volume;
  // Written as a negated comparison so that NaN is refused along with zero and negative volumes.
  if (!(scale > 0.0f)) return false;
  auto clip = get_effect(in_type);
  if (!clip) return false;
  // With 29 plays counted one more is let in, with 30 it is refused. Forced plays skip both limits
  // but are still counted, so the counts can rise above them and hold back later unforced plays.
  if (!in_is_force && total_playing_effect_count() >= MAX_TOTAL_EFFECT_COUNT) return false;
  int count = 1;
  if (effect_use_items_.has_item(in_type)) {
    count = effect_use_items_.get_item(in_type) + 1;
    if (!in_is_force && count > MAX_SAME_EFFECT_COUNT) return false;
  }
  effect_use_items_.add(in_type, count);
  audio_effect_->set_volume(volume_effect_);
  audio_effect_->play_one_shot(clip, scale);
  start_routine(release_routine(in_type, clip->length() + 0.1f));
  return true;
}

engine::routine sound_mgr::release_routine(effect_type in_type, float in_seconds) {
  // Real time: a paused game must not keep effects counted (the click sound would starve).
  co_await engine::wait_seconds_unscaled{in_seconds};
  // The entry may be gone if the counts were reset while this routine waited, hence the pointer
  // test. The floor at 0 covers a release left over from before a reset, which could otherwise
  // push a newer count below zero.
  if (int* count = effect_use_items_.find(in_type)) *count = std::max(0, *count - 1);
}

bool sound_mgr::stop_effect() {
  // Without this, releases still waiting would lower the counts of effects started after the
  // reset.
  stop_all_routines();
  reset_effect_use_items();
  return true;
}

bool sound_mgr::reset_effect_use_items() {
  effect_use_items_.reset();
  return true;
}

bool sound_mgr::pause() {
  is_pause_ = true;
  if (audio_bgm_) audio_bgm_->stop();
  if (audio_effect_) audio_effect_->stop();
  return true;
}

bool sound_mgr::resume() {
  is_resume_reserved_ = true;
  return true;
}

bool sound_mgr::play_bgm(bgm_type in_type, bool in_is_force) {
  if (!audio_bgm_ || is_pause_ || !(volume_bgm_ > 0.0f) || is_sleep_mode()) return false;
  if (!in_is_force && in_type == current_bgm_type_) return false;
  const std::string path = get_bgm_path(in_type);
  if (path.empty()) return false;
  prev_bgm_type_ = current_bgm_type_;
  current_bgm_.reset();
  // Set before the load begins, because onBgmLoadComplete() reads it to decide whether the clip is
  // still wanted.
  current_bgm_type_ = in_type;
  auto* loader = ns_loader::resource_loader::instance();
  if (!loader) return false;
  engine::ref<sound_mgr> self(this);
  return loader->load_sound(
      path,
      [self](const std::string& p, const std::shared_ptr<engine::audio_clip>& clip, const obj_list& list) {
        if (self) self->onBgmLoadComplete(p, clip, list);
      },
      nullptr);
}

void sound_mgr::onBgmLoadComplete(const std::string&, const std::shared_ptr<engine::audio_clip>& in_audio_clip,
                                  const obj_list&) {
  if (!in_audio_clip) return;
  current_bgm_.reset();
  // stop_bgm() may have run while the clip was loading and set the type to NONE; the clip is then
  // unloaded instead of played.
  if (current_bgm_type_ == bgm_type::NONE || !audio_bgm_) {
    engine::audio_clips::unload(in_audio_clip);
    return;
  }
  current_bgm_ = in_audio_clip;
  audio_bgm_->set_clip(in_audio_clip);
  // Playback fails here if the volume was set to 0 during the load. stop_bgm() then moves the type
  // into prev_bgm_type_, where bgm_volume_set() finds it once the volume rises.
  if (!play_bgm_internal()) stop_bgm();
}

bool sound_mgr::play_bgm_internal() {
  if (!audio_bgm_ || !audio_bgm_->clip() || !(volume_bgm_ > 0.0f)) return false;
  audio_bgm_->set_volume(volume_bgm_);
  audio_bgm_->stop();
  return audio_bgm_->play();
}

bool sound_mgr::stop_bgm() {
  if (!audio_bgm_) return false;
  audio_bgm_->stop();
  audio_bgm_->set_clip(nullptr);
  // Must precede the next line, or NONE would be remembered instead of the track that was stopped.
  prev_bgm_type_ = current_bgm_type_;
  current_bgm_type_ = bgm_type::NONE;
  current_bgm_.reset();
  return true;
}

void sound_mgr::set_volume_bgm(float in_value) {
  // std::clamp would let NaN through unchanged. Without a source the value is not stored either,
  // so set_sources() has to come first.
  if (!audio_bgm_ || std::isnan(in_value)) return;
  volume_bgm_ = std::clamp(in_value, 0.0f, 1.0f);
  audio_bgm_->set_volume(volume_bgm_);
}

void sound_mgr::set_volume_effect(float in_value) {
  if (!audio_effect_ || std::isnan(in_value)) return;
  volume_effect_ = std::clamp(in_value, 0.0f, 1.0f);
  audio_effect_->set_volume(volume_effect_);
}

bool sound_mgr::bgm_volume_set(float in_volume) {
  if (approximately(in_volume, volume_bgm_)) return false;
  set_volume_bgm(in_volume);
  if (!(in_volume > 0.0f)) {
    stop_bgm();
  } else if (!play_bgm_internal()) {
    // Going to 0 removed the clip, so play_bgm_internal() fails on the way back up and the
    // remembered track is loaded again. For example, 0.5 to 0 stores NORMAL_1 as the previous
    // type, and 0 to 0.5 requests it.
    play_bgm(prev_bgm_type_, false);
  }
  return true;
}

bool sound_mgr::effect_volume_set(float in_volume) {
  if (approximately(in_volume, volume_effect_)) return false;
  set_volume_effect(in_volume);
  return true;
}

bool sound_mgr::save_prev_bgm() {
  prev_bgm_type_ = current_bgm_type_;
  return true;
}

bool sound_mgr::dispose_current_bgm() {
  if (!current_bgm_) return false;
  current_bgm_.reset();
  return true;
}

}  // namespace ns_sound
