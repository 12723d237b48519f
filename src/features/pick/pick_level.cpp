/*
 * Turns a kind into its track, the track into a lifetime draw count, and the count into a level by
 * walking the per-level needs. The result is computed afresh on each call, so a level follows the
 * play record without any update step. Reward lookup works on the kind instead of the track, which
 * is why pick_info_mgr converts a free kind to its paid one first. Kinds without a track pass
 * through as -1 or null until get_lv turns them into level 1.
 */
#include "src/features/pick/pick_level.h"

#include <array>

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/model/player/record_info_mgr.h"

namespace ns_pick {

namespace {

using kind = pick_enum::index;

// Draws needed within levels 1..9.
constexpr std::array<int, 9> NEED_SOLDIER = {100, 300, 1000, 3000, 6000, 10000, 15000, 22000, 30000};
// Same as the soldier needs up to level 3, then steeper: reaching level 10 takes 126400 draws in
// total, against 87400 for soldiers.
constexpr std::array<int, 9> NEED_EQUIPMENT = {100, 300, 1000, 5000, 10000, 16000, 23000, 31000, 40000};

// The rewards of levels 2..10.
using soldier_index = ns_unit::soldier::soldier_enum::index;
// Indexed by level minus 2, since level 1 has no reward: slot 0 belongs to level 2 and slot 8 to
// level 10. The order of the entries is therefore the order in which players receive them.
constexpr std::array<soldier_index, 9> REWARD_SOLDIER = {
    soldier_index::NOAH,  soldier_index::MUMU, soldier_index::JOE,     soldier_index::SCARLET, soldier_index::RACHAEL,
    soldier_index::PRING, soldier_index::MEI,  soldier_index::MATILDA, soldier_index::RONI};
// These are positions within an equipment type, not row indexes; get_lv_reward resolves them
// through equipment_mgr, so one list serves both weapons and accessories.
constexpr std::array<int, 9> REWARD_EQUIPMENT_TYPE_ORDER = {5, 9, 10, 14, 15, 19, 20, 24, 25};

int need_of(pick_track in_track, int in_lv) {
  // Level 10 has no need of its own because nothing follows it. The bounds also protect the array
  // access below, where level 1 reads element 0.
  if (in_lv < 1 || in_lv > 9) return -1;
  switch (in_track) {
    case pick_track::SOLDIER:
      return NEED_SOLDIER[static_cast<std::size_t>(in_lv - 1)];
    case pick_track::WEAPON:
    case pick_track::ACC:
      return NEED_EQUIPMENT[static_cast<std::size_t>(in_lv - 1)];
    default:
      return -1;
  }
}

}  // namespace

pick_track track_of(pick_enum::index in_kind) {
  switch (in_kind) {
    case kind::SOLDIER:
    case kind::SOLDIER_FREE:
      return pick_track::SOLDIER;
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_WEAPON_FREE:
      return pick_track::WEAPON;
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_ACC_FREE:
      return pick_track::ACC;
    default:
      return pick_track::NONE;
  }
}

std::int64_t get_current_pick_count(pick_enum::index in_kind) {
  const auto& records = ns_record::record_info_mgr::instance();
  switch (track_of(in_kind)) {
    case pick_track::SOLDIER:
      return records.pick_normal_soldier_count();
    case pick_track::WEAPON:
      return records.pick_normal_equipment_weapon_count();
    case pick_track::ACC:
      return records.pick_normal_equipment_acc_count();
    // The negative count makes make_level_data answer null, so callers can chain the two without
    // checking the track themselves.
    default:
      return -1;
  }
}

std::shared_ptr<ns_unit::unit_level_data> make_level_data(pick_enum::index in_kind, std::int64_t in_count) {
  const pick_track track = track_of(in_kind);
  if (in_count < 0 || track == pick_track::NONE) return nullptr;
  const std::int64_t first = need_of(track, 1);
  // The comparison is strict, so the draw that meets a need already belongs to the next level: 99
  // draws are level 1, 100 are level 2.
  if (in_count < first) return std::make_shared<ns_unit::unit_level_data>(1, first, 0, in_count);
  std::int64_t start = first;
  std::int64_t previous_start = 0;
  // Needs are per level, so the bounds are running sums. For 450 soldier draws, level 2 ends at
  // 100 + 300 = 400, which is passed; level 3 ends at 400 + 1000 = 1400, so the result is level 3
  // with the window 400 to 1400.
  for (int lv = 2; lv <= 9; ++lv) {
    const std::int64_t next = start + need_of(track, lv);
    if (in_count < next) return std::make_shared<ns_unit::unit_level_data>(lv, next, start, in_count);
    previous_start = start;
    start = next;
  }
  // After the loop, start is the end of level 9 and previous_start its beginning, for soldiers
  // 87400 and 57400. The count is passed on unclamped and may exceed the window.
  return std::make_shared<ns_unit::unit_level_data>(PICK_LV_MAX, start, previous_start, in_count);
}

std::shared_ptr<ns_unit::unit_level_data> make_level_data(pick_enum::index in_kind) {
  return make_level_data(in_kind, get_current_pick_count(in_kind));
}

int get_lv(pick_enum::index in_kind) {
  const auto level = make_level_data(in_kind);
  return level ? level->lv() : PICK_LV_MIN;
}

int get_lv_max(pick_enum::index in_kind) {
  switch (in_kind) {
    case kind::SOLDIER:
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC:
      return PICK_LV_MAX;
    default:
      return -1;
  }
}

// This is the length of one level, not a lifetime total: soldier level 3 answers 1000, although it
// ends at draw 1400.
int get_need_count(pick_enum::index in_kind, int in_lv) { return need_of(track_of(in_kind), in_lv); }

int get_reward_take_lv(pick_enum::index in_kind) {
  const auto& store = pick_info_mgr::instance();
  switch (track_of(in_kind)) {
    case pick_track::SOLDIER:
      return store.take_reward_lv_soldier();
    case pick_track::WEAPON:
      return store.take_reward_lv_weapon();
    case pick_track::ACC:
      return store.take_reward_lv_acc();
    default:
      return -1;
  }
}

std::shared_ptr<ns_reward::reward_data> get_lv_reward(pick_enum::index in_kind, int in_lv) {
  if (in_lv < 2 || in_lv > PICK_LV_MAX) return nullptr;
  const auto slot = static_cast<std::size_t>(in_lv - 2);
  using rtype = ns_reward::reward_enum::type;
  using etype = ns_equipment::equipment_enum::type;
  switch (in_kind) {
    case kind::SOLDIER:
      return std::make_shared<ns_reward::reward_data>(rtype::SOLDIER, static_cast<int>(REWARD_SOLDIER[slot]), 1);
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC: {
      const etype type = in_kind == kind::EQUIPMENT_WEAPON ? etype::WEAPON : etype::ACCESSORY;
      const auto row =
          ns_equipment::equipment_mgr::instance().get_data_using_type(type, REWARD_EQUIPMENT_TYPE_ORDER[slot]);
      // The reward needs the row's index, so a missing row yields no reward, and take_lv_reward
      // then stops without changing the taken level.
      if (!row) return nullptr;
      return std::make_shared<ns_reward::reward_data>(rtype::EQUIPMENT, row->index, 1);
    }
    default:
      return nullptr;
  }
}

}  // namespace ns_pick
