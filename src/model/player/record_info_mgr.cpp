/*
 * Keeps the counters in one data_ struct and generates a setter for each row of
 * TW_RECORD_COUNTERS. A setter stores its value and then runs after_set, which asks for a save,
 * announces the refresh and last checks the badge. Loading works on a separate decoded copy and
 * replaces data_ only once that copy is complete.
 */
#include "src/model/player/record_info_mgr.h"

#include <memory>

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_record::record_info_mgr::saved_data>;

namespace ns_record {

record_info_mgr& record_info_mgr::instance() {
  static record_info_mgr mgr;
  return mgr;
}

void record_info_mgr::init() { data_ = saved_data{}; }

// A badge of -1 switches the threshold test off, which matters because those rows carry threshold
// 0. For hunt_vorun_slime_count (badge 3, threshold 12), storing 11 raises nothing, while 12, 13
// and later values each raise the event again.
void record_info_mgr::after_set(bool in_refresh, int in_badge, std::int64_t in_threshold, std::int64_t in_value) {
  save(false);
  if (in_refresh) game_event_mgr::instance().dispatch_record_refresh();
  if (in_badge >= 0 && in_value >= in_threshold) game_event_mgr::instance().dispatch_record_badge_reach(in_badge);
}

// The address comparison is false only for take_santa_slime2, which therefore changes without a
// refresh.
#define TW_RECORD_SETTER(name, badge, at)                                    \
  void record_info_mgr::set_##name(std::int64_t in_value) {                  \
    data_.name = in_value;                                                   \
    after_set(&data_.name != &data_.take_santa_slime2, badge, at, in_value); \
  }
TW_RECORD_COUNTERS(TW_RECORD_SETTER)
#undef TW_RECORD_SETTER

bool record_info_mgr::reset() {
  init();
  save(true);
  return true;
}

std::vector<std::uint8_t> record_info_mgr::save_to_data() { return serializer::ObjectToByteArraySerialize(data_); }

// Decodes the whole record and drops it, leaving data_ untouched.
bool record_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool record_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  if (!loaded) return false;
    // A lifetime counter is never negative; a file that says otherwise is taken as 0.
#define TW_RECORD_CLAMP(name, badge, at) \
  if (loaded->name < 0) loaded->name = 0;
  // The clamp runs before the copy into data_, so a negative value never becomes visible. Loading
  // bypasses the setters: no save, refresh or badge event follows.
  TW_RECORD_COUNTERS(TW_RECORD_CLAMP)
#undef TW_RECORD_CLAMP
  data_ = *loaded;
  return true;
}

bool record_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::RECORD,
                               ns_timer::timer_enum::type::SAVE_DELAY_RECORD, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_record
