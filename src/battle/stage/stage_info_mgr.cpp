/*
 * Keeps two things apart: the position being played, which the setters move, and the progress
 * entry of each unlocked level, which the clear test reads. The setters leave progress alone, so
 * replaying an older stage does not change what is cleared. The vorun check combines both.
 */
#include "src/battle/stage/stage_info_mgr.h"

#include <algorithm>

#include "src/battle/stage/stage_enum.h"
#include "src/battle/stage/stage_info_mgr_saved_data.h"
#include "src/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_stage::stage_info_mgr_saved_data>;

namespace ns_stage {

stage_info_mgr& stage_info_mgr::instance() {
  static stage_info_mgr mgr;
  return mgr;
}

void stage_info_mgr::init() {
  items_.init();
  current_lv_ = 1;
  current_chapter_ = 1;
  current_stage_ = 1;
  current_wave_ = 1;
  prev_chapter_ = -1;
  prev_stage_ = -1;
  prev_wave_ = -1;
}

bool stage_info_mgr::add_item(int in_lv) {
  // Refusing an unlocked level protects its progress, which a new entry would put back to chapter
  // 1, stage 1.
  if (in_lv < 1 || in_lv > stage_enum::MAX_LV || items_.has_item(in_lv)) return false;
  return items_.add(in_lv, std::make_shared<stage_info>(in_lv));
}

std::shared_ptr<stage_info> stage_info_mgr::get_item(int in_lv) const {
  if (in_lv < 1) return nullptr;
  return items_.get_item(in_lv);
}

int stage_info_mgr::get_chapter(int in_lv) const {
  const std::shared_ptr<stage_info> info = get_item(in_lv);
  return info ? info->chapter : -1;
}

bool stage_info_mgr::is_clear(int in_lv, int in_chapter, int in_stage) const {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return false;
  const std::shared_ptr<stage_info> info = get_item(in_lv);
  if (!info) return false;
  // With the entry at 3-5, stages 3-4 and 2-100 are cleared, but 3-5 is not: it is the next to
  // play.
  return info->chapter > in_chapter || (info->chapter == in_chapter && info->stage > in_stage);
}

void stage_info_mgr::set_current_lv(int in_value) {
  if (in_value == current_lv_) return;
  // Level 1 needs no entry, so there is a level to fall back on before anything is unlocked.
  current_lv_ = in_value == 1 || get_item(in_value) ? in_value : 1;
}

void stage_info_mgr::set_current_chapter(int in_value) {
  if (in_value == current_chapter_) return;
  prev_chapter_ = current_chapter_;
  current_chapter_ = std::max(in_value, 1);
}

void stage_info_mgr::set_current_stage(int in_value) {
  if (in_value == current_stage_) return;
  prev_stage_ = current_stage_;
  current_stage_ = std::clamp(in_value, 1, stage_enum::MAX_STAGE);
}

void stage_info_mgr::set_current_wave(int in_value) {
  if (in_value == current_wave_) return;
  prev_wave_ = current_wave_;
  current_wave_ = std::clamp(in_value, 1, stage_enum::MAX_WAVE);
}

int stage_info_mgr::last_lv() const {
  int last = -1;
  // Takes the maximum, so the order of the keys does not matter.
  for (int lv : items_.index_list()) last = std::max(last, lv);
  return last;
}

// Once stage 100 is cleared, replaying its wave 10 is still a boss battle but not a vorun one.
bool stage_info_mgr::is_current_vorun_battle() const {
  return current_stage_ == stage_enum::MAX_STAGE && current_wave_ >= stage_enum::MAX_WAVE &&
         !is_clear(current_lv_, current_chapter_, current_stage_);
}

bool stage_info_mgr::is_current_boss_battle() const { return current_wave_ >= stage_enum::MAX_WAVE; }

}  // namespace ns_stage
