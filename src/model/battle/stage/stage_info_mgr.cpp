/*
 * Holds the campaign position and the progress entry of each unlocked level, and converts both to
 * and from the saved record. The chapter, stage and wave setters share one path: an equal value is
 * ignored, the old value is remembered, the new one is stored and clamped, and a delayed save is
 * requested. Loading writes the fields directly, then applies the same corrections and repairs the
 * entries against the corrected position. The clear test compares against the entries, not the
 * position, so replaying an old stage does not undo progress.
 */
#include "src/model/battle/stage/stage_info_mgr.h"

#include <algorithm>

#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr_saved_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_stage::stage_info_mgr_saved_data>;

namespace ns_stage {

namespace {
using kind = ns_save_data::save_data_enum::type;
}  // namespace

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

// --- saving ---

bool stage_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> stage_info_mgr::save_to_data() {
  saved_data d;
  for (int lv : items_.index_list()) {
    const std::shared_ptr<stage_info>& info = items_.get_item(lv);
    if (!info) continue;
    auto entry = std::make_shared<saved_data::stage_info>();
    entry->lv = info->lv();
    entry->chapter = info->chapter;
    entry->stage = info->stage;
    d.items.add(lv, std::move(entry));
  }
  d.current_lv = current_lv_;
  d.current_chapter = current_chapter_;
  d.current_stage = current_stage_;
  d.current_wave = current_wave_;
  return serializer::ObjectToByteArraySerialize(d);
}

bool stage_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

// The bytes are decoded before any member is touched, which is what keeps the old state on
// failure. The second argument is ignored, so a server record and a local one load alike.
bool stage_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<saved_data> d = serializer::Deserialize<saved_data>(in_bytes);
  if (!d) return false;
  items_.init();
  for (std::int32_t lv : d->items.index_list()) {
    const std::shared_ptr<saved_data::stage_info>& entry = d->items.get_item(lv);
    // An entry that is not there unlocks nothing; the key names the level.
    if (!entry) continue;
    auto info = std::make_shared<stage_info>(lv);
    info->chapter = entry->chapter;
    info->stage = entry->stage;
    items_.add(lv, std::move(info));
  }
  current_lv_ = d->current_lv;
  current_chapter_ = d->current_chapter;
  current_stage_ = d->current_stage;
  // Stored as it is first, so that the setter below sees a difference. A stored 10 becomes 9 with
  // 10 as the previous wave, which reset_prev_chapter then clears.
  current_wave_ = d->current_wave;
  // A game closed during a boss wave resumes on the wave before the boss.
  if (current_wave_ >= stage_enum::MAX_WAVE) set_current_wave(stage_enum::MAX_WAVE - 1);
  // Needs the entries already in place, because the level check looks the current level up in
  // them. It must also precede set_after_load, which copies the current stage into an entry: a
  // stored stage of -1 is 1 by then.
  check_exception();
  reset_prev_chapter();
  set_after_load();
  return true;
}

bool stage_info_mgr::save(bool in_is_direct) {
  return save_request::request(kind::STAGE, ns_timer::timer_enum::type::SAVE_DELAY_STAGE, SAVE_DELAY_SEC,
                               in_is_direct);
}

// --- levels ---

bool stage_info_mgr::add_item(int in_lv) {
  // Refusing an unlocked level also protects its progress, which a fresh entry would put back to
  // chapter 1, stage 1.
  if (in_lv < 1 || in_lv > stage_enum::MAX_LV || items_.has_item(in_lv)) return false;
  items_.add(in_lv, std::make_shared<stage_info>(in_lv));
  save(false);
  return true;
}

// The caller shares the live entry. Writing its chapter or stage changes the progress kept here
// but requests no save.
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
  // With an entry at chapter 3, stage 41, stages 3-40 and 2-100 are cleared and 3-41 is not, since
  // the entry names the stage still to be won.
  return info->chapter > in_chapter || (info->chapter == in_chapter && info->stage > in_stage);
}

// The list is in unlock order, so the largest key is searched for instead of taking the last one.
int stage_info_mgr::last_lv() const {
  int last = -1;
  for (int lv : items_.index_list()) last = std::max(last, lv);
  return last;
}

// --- the position ---

void stage_info_mgr::set_current_lv(int in_value) {
  if (in_value == current_lv_) return;
  current_lv_ = in_value;
  check_exception_current_lv();
  save(false);
}

void stage_info_mgr::set_current_chapter(int in_value) {
  if (in_value == current_chapter_) return;
  prev_chapter_ = current_chapter_;
  current_chapter_ = in_value;
  check_exception_current_chapter();
  save(false);
}

void stage_info_mgr::set_current_stage(int in_value) {
  if (in_value == current_stage_) return;
  prev_stage_ = current_stage_;
  current_stage_ = in_value;
  check_exception_current_stage();
  save(false);
}

void stage_info_mgr::set_current_wave(int in_value) {
  if (in_value == current_wave_) return;
  prev_wave_ = current_wave_;
  current_wave_ = in_value;
  check_exception_current_wave();
  save(false);
}

void stage_info_mgr::check_exception_current_lv() {
  // The setter calls this check again, but level 1 passes without an entry, so the recursion ends
  // after one step and a manager with no unlocked level stays valid.
  if (current_lv_ != 1 && !get_item(current_lv_)) set_current_lv(1);
}

void stage_info_mgr::check_exception_current_chapter() { current_chapter_ = std::max(current_chapter_, 1); }

// The setter has already recorded the previous stage when this runs: asking for 101 at stage 100
// leaves both the current and the previous stage at 100.
void stage_info_mgr::check_exception_current_stage() {
  current_stage_ = std::clamp(current_stage_, 1, stage_enum::MAX_STAGE);
}

void stage_info_mgr::check_exception_current_wave() {
  current_wave_ = std::clamp(current_wave_, 1, stage_enum::MAX_WAVE);
}

bool stage_info_mgr::check_exception() {
  check_exception_current_lv();
  check_exception_current_chapter();
  check_exception_current_stage();
  check_exception_current_wave();
  return true;
}

bool stage_info_mgr::is_current_vorun_battle() const {
  return current_stage_ >= stage_enum::MAX_STAGE && current_wave_ >= stage_enum::MAX_WAVE &&
         !is_clear(current_lv_, current_chapter_, stage_enum::MAX_STAGE);
}

// Mixes the previous stage and wave with the current chapter. Moving from 3-100 wave 10 to 4-1
// wave 1 leaves 100 and 10 as previous values, and the clear test then asks about 4-100.
bool stage_info_mgr::is_prev_vorun_battle() const {
  return prev_stage_ >= stage_enum::MAX_STAGE && prev_wave_ >= stage_enum::MAX_WAVE &&
         !is_clear(current_lv_, current_chapter_, stage_enum::MAX_STAGE);
}

bool stage_info_mgr::check_add_next_lv() {
  if (items_.count() == 0) return false;
  const int last = last_lv();
  if (last < 1) return false;
  if (get_chapter(last) < stage_enum::NEXT_LV_ENABLE_CHAPTER) return false;
  // At the top level of 12 this asks for 13, which add_item refuses, so no popup appears.
  if (!add_item(last + 1)) return false;
  show_add_next_lv_popup(last + 1);
  return true;
}

bool stage_info_mgr::show_add_next_lv_popup(int in_lv) const {
  if (in_lv < 1) return false;
  const std::string text =
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("NEW_LV_OPEN"), 0, util_mgr::instance().str_num(in_lv));
  return ns_popup::popup_mgr::instance().show_common_popup("", text);
}

bool stage_info_mgr::set_prev_chapter_sync() {
  prev_chapter_ = current_chapter_;
  prev_stage_ = current_stage_;
  prev_wave_ = current_wave_;
  return true;
}

bool stage_info_mgr::reset_prev_chapter() {
  prev_chapter_ = -1;
  prev_stage_ = -1;
  prev_wave_ = -1;
  return true;
}

bool stage_info_mgr::set_after_load() {
  if (items_.count() == 0) return false;
  for (int lv : items_.index_list()) {
    // Loading accepts keys without a range check, so one of 0 or below can occur here; its entry
    // is left as stored.
    if (lv <= 0) continue;
    if (const std::shared_ptr<stage_info>& info = items_.get_item(lv)) {
      info->set_after_load(current_lv_, current_chapter_, current_stage_);
    }
  }
  return true;
}

}  // namespace ns_stage
