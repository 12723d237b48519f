// ns_record::record_info_mgr: the player's lifetime play counters (save kind RECORD). Setters
// store what they are given, ask for a delayed save and (all but take_santa_slime2) raise
// record_refresh; five of them raise the hub's record_badge_reach at their threshold (the badge
// feature awards the badge). Lazy singleton, main thread.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/nrbf/field.h"
#include "src/framework/core/serializer.h"
#include "src/services/save/save_data_interface.h"

// The 19 counters in their saved order: name, badge index (-1: none), badge threshold.
#define TW_RECORD_COUNTERS(X)                  \
  X(play_time, -1, 0)                          \
  X(pick_normal_soldier_count, -1, 0)          \
  X(pick_normal_equipment_weapon_count, -1, 0) \
  X(pick_normal_equipment_acc_count, -1, 0)    \
  X(pick_normal_trophy_count, -1, 0)           \
  X(hunt_monster_count, -1, 0)                 \
  X(hunt_boss_count, -1, 0)                    \
  X(hunt_vorun_count, -1, 0)                   \
  X(hunt_vorun_slime_count, 3, 12)             \
  X(hunt_vorun_moloch_count, 5, 12)            \
  X(hunt_vorun_night_cat_count, 6, 12)         \
  X(play_dungeon_dwarf, 4, 100)                \
  X(play_dungeon_flame, -1, 0)                 \
  X(play_dungeon_vorun, -1, 0)                 \
  X(play_pvp_basic, -1, 0)                     \
  X(sweep_dungeon_dwarf, -1, 0)                \
  X(sweep_dungeon_flame, -1, 0)                \
  X(win_pvp_basic, 7, 100)                     \
  X(take_santa_slime2, -1, 0)

namespace ns_record {

// Holds the counters in memory and offers them to the save system through save_data_interface.
// Play code goes through the generated getters and setters; the save system uses save_to_data,
// check_data and load_from_data. TW_RECORD_COUNTERS drives the members, accessors, setter bodies
// and load clamps, so those cannot drift apart.
class record_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_record.record_info_mgr";
  // Passed as the delay with each save request. During play, play_time alone makes such a request
  // every second.
  static constexpr float SAVE_DELAY_SEC = 0.1f;

  // The saved form and the live state are the same type. Each member starts at 0, so a fresh
  // saved_data{} is all that init needs.
  struct saved_data {
// Uses only the name of a row; badge and threshold play no part in the saved data.
#define TW_RECORD_MEMBER(name, badge, at) std::int64_t name = 0;
    TW_RECORD_COUNTERS(TW_RECORD_MEMBER)
#undef TW_RECORD_MEMBER
    static constexpr const char* nrbf_name = "ns_record.record_info_mgr+saved_data";
    // This list is written by hand, unlike the members above. A row added to TW_RECORD_COUNTERS
    // alone gets a member and accessors but no entry here, so it has to be added in both places.
    // Renaming a member breaks the member pointer at compile time, while the text name beside it
    // stays as it is and must be kept for existing saves to match.
    static constexpr auto nrbf_members() {
      using engine::nrbf::field;
      return std::make_tuple(
          field("play_time", &saved_data::play_time),
          field("pick_normal_soldier_count", &saved_data::pick_normal_soldier_count),
          field("pick_normal_equipment_weapon_count", &saved_data::pick_normal_equipment_weapon_count),
          field("pick_normal_equipment_acc_count", &saved_data::pick_normal_equipment_acc_count),
          field("pick_normal_trophy_count", &saved_data::pick_normal_trophy_count),
          field("hunt_monster_count", &saved_data::hunt_monster_count),
          field("hunt_boss_count", &saved_data::hunt_boss_count),
          field("hunt_vorun_count", &saved_data::hunt_vorun_count),
          field("hunt_vorun_slime_count", &saved_data::hunt_vorun_slime_count),
          field("hunt_vorun_moloch_count", &saved_data::hunt_vorun_moloch_count),
          field("hunt_vorun_night_cat_count", &saved_data::hunt_vorun_night_cat_count),
          field("play_dungeon_dwarf", &saved_data::play_dungeon_dwarf),
          field("play_dungeon_flame", &saved_data::play_dungeon_flame),
          field("play_dungeon_vorun", &saved_data::play_dungeon_vorun),
          field("play_pvp_basic", &saved_data::play_pvp_basic),
          field("sweep_dungeon_dwarf", &saved_data::sweep_dungeon_dwarf),
          field("sweep_dungeon_flame", &saved_data::sweep_dungeon_flame),
          field("win_pvp_basic", &saved_data::win_pvp_basic),
          field("take_santa_slime2", &saved_data::take_santa_slime2));
    }
  };

  // Built on the first call and shared from then on.
  static record_info_mgr& instance();

  // Every counter 0 (no save).
  void init();

// Gives each row an inline getter and a setter declaration; the bodies come from TW_RECORD_SETTER
// in the .cpp. Setters take the new total, not an increment, and do not clamp: counting one more
// means reading the getter and storing that plus 1.
#define TW_RECORD_ACCESS(name, badge, at)          \
  std::int64_t name() const { return data_.name; } \
  void set_##name(std::int64_t in_value);
  TW_RECORD_COUNTERS(TW_RECORD_ACCESS)
#undef TW_RECORD_ACCESS

  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Returns false on bytes that do not decode and then keeps the current counters. The
  // in_is_from_server flag makes no difference for this kind.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // The setters pass false for a delayed save; reset passes true. The result is the answer of
  // save_request.
  bool save(bool in_is_direct) override;
  // Lets a caller test bytes before loading them, at the cost of a full decode.
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  record_info_mgr() = default;
  // Common tail of the setters, to be called after the value is stored, so listeners that read the
  // counter see the new value.
  void after_set(bool in_refresh, int in_badge, std::int64_t in_threshold, std::int64_t in_value);

  // Replaced as a whole by init and load_from_data, changed one member at a time by the setters.
  saved_data data_;
};

}  // namespace ns_record

// The record's codecs are built once, in record_info_mgr.cpp.
extern template struct serializer::record<ns_record::record_info_mgr::saved_data>;
