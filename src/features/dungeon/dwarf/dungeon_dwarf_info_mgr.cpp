#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"

#include <algorithm>
#include <limits>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/model/player/infinity_number_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::dwarf::dungeon_dwarf_info_mgr::saved_data>;

namespace ns_dungeon::dwarf {

dungeon_dwarf_info_mgr& dungeon_dwarf_info_mgr::instance() {
  static dungeon_dwarf_info_mgr mgr;
  return mgr;
}

int dungeon_dwarf_info_mgr::monster_count() const {
  const auto row = dungeon_mgr::instance().get_dwarf_data(select_lv_);
  return row ? row->monster_count() : -1;
}

int dungeon_dwarf_info_mgr::make_remain_count() const {
  const int count = monster_count();
  if (count < 0) return -1;
  const long long remain = static_cast<long long>(count) - make_count_;
  return static_cast<int>(std::clamp<long long>(remain, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float dungeon_dwarf_info_mgr::boss_prob() const {
  return dungeon_enum::DUNGEON_DWARF_BOSS_PROB +
         ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
             ns_ability::ability_enum::index::DUNGEON_DWARF_KING_PROB_ADD, ns_scene::scene_enum::index::DUNGEON_DWARF,
             ns_team::team_enum::team_type::MY_TEAM, ns_unit::unit_enum::unit_type::TEAM, 0,
             ns_unit::unit_enum::range_type::NONE);
}

}  // namespace ns_dungeon::dwarf
