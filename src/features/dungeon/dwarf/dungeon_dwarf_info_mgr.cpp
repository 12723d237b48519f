/*
 * Works out the state of a dwarf run on demand from the selected level's table row and the run's
 * counters, keeping no totals of its own. The remaining counts subtract from monster_count, and
 * is_clear_game tests the result. A missing row travels through them as -1, while reward_current
 * answers it with a zero reward.
 */
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"

#include <algorithm>
#include <limits>

#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/player/infinity_number_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data>;

namespace ns_dungeon::dwarf {

namespace {

// a - b - c without overflow, clamped to int.
int clamped_difference(int in_a, long long in_b, long long in_c = 0) {
  // The clamp is to the int range and not to zero, so 10 - 11 - 1 gives -2.
  const long long out = static_cast<long long>(in_a) - in_b - in_c;
  return static_cast<int>(std::clamp<long long>(out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

dungeon_dwarf_info_mgr& dungeon_dwarf_info_mgr::instance() {
  static dungeon_dwarf_info_mgr mgr;
  return mgr;
}

dungeon_dwarf_info_mgr::dungeon_dwarf_info_mgr()
    : dungeon_best_store(ns_save_data::save_data_enum::type::DUNGEON_DWARF,
                         ns_timer::timer_enum::type::SAVE_DELAY_DUNGEON_DWARF) {}

int dungeon_dwarf_info_mgr::monster_count() const {
  const auto row = local_data::instance().get_data_using_lv(select_lv());
  return row ? row->monster_count() : -1;
}

int dungeon_dwarf_info_mgr::make_remain_count() const {
  const int count = monster_count();
  if (count < 0) return -1;
  return clamped_difference(count, make_count_);
}

int dungeon_dwarf_info_mgr::monster_remain_count() const {
  const int count = monster_count();
  if (count < 0) return -1;
  return clamped_difference(count, normal_kill_count(), boss_kill_count());
}

std::shared_ptr<dungeon_dwarf_info_mgr::number> dungeon_dwarf_info_mgr::reward_current() const {
  auto out = std::make_shared<number>();
  const auto row = local_data::instance().get_data_using_lv(select_lv());
  if (!row) return out;
  // The kills are summed in long long so that two large counters cannot overflow. With 10 dwarfs,
  // 9 + 1 kills are paid but 9 + 2 return null, which callers must tell apart from a zero reward.
  if (static_cast<long long>(row->monster_count()) < static_cast<long long>(normal_kill_count()) + boss_kill_count()) {
    return nullptr;
  }
  // Rewards are added kill by kill: at 100 per normal dwarf, three normals and one king give about
  // 300 + 120 = 420.
  for (int i = 0; i < normal_kill_count(); ++i) out->add(row->reward_normal(), true);
  for (int i = 0; i < boss_kill_count(); ++i) out->add(row->reward_boss(), true);
  return out;
}

// The count is tested first because a missing row also gives a remainder of -1, which would
// otherwise pass as cleared.
bool dungeon_dwarf_info_mgr::is_clear_game() const { return monster_count() >= 0 && monster_remain_count() < 1; }

float dungeon_dwarf_info_mgr::boss_prob() const {
  return dungeon_enum::DUNGEON_DWARF_BOSS_PROB +
         ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
             ns_ability::ability_enum::index::DUNGEON_DWARF_KING_PROB_ADD, ns_scene::scene_enum::index::DUNGEON_DWARF,
             ns_team::team_enum::team_type::MY_TEAM, ns_unit::unit_enum::unit_type::TEAM, 0,
             ns_unit::unit_enum::range_type::NONE);
}

}  // namespace ns_dungeon::dwarf
