/*
 * Queues one dwarf per call, using the dwarf info store for progress and the selected level's row
 * for strength. The count still to make sets the dwarf's level, and the store's make count is
 * raised at the end, so the steps must stay in that order.
 */
#include "src/features/dungeon/team/util_make_reserved_dungeon_dwarf.h"

#include <algorithm>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"

namespace ns_team {

bool util_make_reserved_dungeon_dwarf::make(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::monster::enemy_monster_list*>(in_team->monster_list());
  if (!list) return false;
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  const int remain = store.make_remain_count();
  if (remain <= 0) return false;
  const auto row = ns_dungeon::dungeon_mgr::instance().get_dwarf_data(store.select_lv());
  if (!row) return false;
  const std::int64_t lv = get_monster_lv(row.get(), remain);
  if (lv <= 0) return false;
  using index = ns_unit::monster::monster_enum::index;
  // The store's boss chance is rolled anew on each call, so a run is not held to one red dwarf;
  // both kinds get the same level.
  const index kind = util_mgr::instance().is_random_prob_ok(store.boss_prob()) ? index::DWARF_RED : index::DWARF;
  if (auto data = list->make_normal_data(kind, lv, -1)) in_team->add_make_reserved_item(std::move(data));
  store.set_make_count(store.make_count() + 1);
  return true;
}

std::int64_t util_make_reserved_dungeon_dwarf::get_monster_lv(const ns_dungeon::dwarf::dungeon_dwarf_data* in_data,
                                                              int in_remain_count) {
  if (!in_data || in_remain_count < 1) return -1;
  // With monster_count 10 and 7 remaining, 3 are made; at monster_lv 100 and a step of 5 the next
  // dwarf is level 115. A remaining count above monster_count gives 0 made, so the level never
  // drops below the row's own for a positive step.
  const std::int64_t made = std::max<std::int64_t>(0, static_cast<std::int64_t>(in_data->monster_count()) - in_remain_count);
  return static_cast<std::int64_t>(in_data->monster_lv()) + made * in_data->monster_lv_add();
}

}  // namespace ns_team
