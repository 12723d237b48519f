// ns_pick level rules: a gacha track's level (1 to 10) from its lifetime draw count, the draws each
// level needs and the reward of reaching a level. The soldier track is fed by SOLDIER and
// SOLDIER_FREE, the weapon track by EQUIPMENT_WEAPON and its free twin, the accessory track by
// EQUIPMENT_ACC and its free twin; the other kinds have no track. Levels are never stored, always
// derived from the play record's counters. Free functions, main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/features/pick/pick_enum.h"
#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/model/player/reward_data.h"

namespace ns_pick {

inline constexpr int PICK_LV_MIN = 1;
inline constexpr int PICK_LV_MAX = 10;

enum class pick_track : int { NONE = -1, SOLDIER = 0, WEAPON = 1, ACC = 2 };

pick_track track_of(pick_enum::index in_kind);
// The track's lifetime draw count; -1 for kinds without a track.
std::int64_t get_current_pick_count(pick_enum::index in_kind);
// The level of the track at that count; null for a negative count or a kind without a track. A
// full track (level 10) keeps level 9's window, so its progress reads as complete.
std::shared_ptr<ns_unit::unit_level_data> make_level_data(pick_enum::index in_kind, std::int64_t in_count);
std::shared_ptr<ns_unit::unit_level_data> make_level_data(pick_enum::index in_kind);
// The current level; 1 for kinds without a track.
int get_lv(pick_enum::index in_kind);
// 10 for SOLDIER, EQUIPMENT_WEAPON and EQUIPMENT_ACC; -1 otherwise.
int get_lv_max(pick_enum::index in_kind);
// Draws needed within level 1..9 of the kind's track; -1 otherwise.
int get_need_count(pick_enum::index in_kind, int in_lv);
// The last level of the kind's track whose reward was taken; -1 without a track.
int get_reward_take_lv(pick_enum::index in_kind);
// The reward of reaching level 2..10 for SOLDIER, EQUIPMENT_WEAPON or EQUIPMENT_ACC (the free
// twins answer null); null when the equipment table has no such row.
std::shared_ptr<ns_reward::reward_data> get_lv_reward(pick_enum::index in_kind, int in_lv);

}  // namespace ns_pick
