/*
 * Turns a level row into a queue of enemies: make checks the row, asks the derived dungeon for its
 * kinds and appends them one by one with rising levels, the boss last. The derived classes get
 * their kinds through draw, which picks from the monster table. All checks come before the first
 * append, so a false result leaves the team's queue untouched.
 */
#include "src/features/dungeon/team/util_make_reserved_dungeon_run.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_team {

bool util_make_reserved_dungeon_run::make(team_abstract* in_team) {
  if (!in_team) return false;
  auto* list = dynamic_cast<ns_unit::monster::enemy_monster_list*>(in_team->monster_list());
  if (!list) return false;
  const auto row = get_data();
  if (!row) return false;
  std::int64_t lv = row->monster_lv();
  if (lv <= 0) return false;
  // One place is kept for the boss, so a row needs at least 2 monsters to give a run.
  if (row->monster_count() <= 1) return false;
  const int normal_count = row->monster_count() - 1;
  const auto kinds = get_normal_index_list(normal_count);
  if (!kinds || kinds->empty()) return false;
  for (const auto kind : *kinds) {
    append(in_team, list, kind, lv);
    // The level rises after each append, so the boss ends one step above the last normal monster:
    // 5 monsters from level 100 with a step of 10 give 100, 110, 120, 130 and a boss at 140.
    if (row->monster_lv_add() > 0) lv += row->monster_lv_add();
  }
  append(in_team, list, get_boss_index(), lv);
  return true;
}

void util_make_reserved_dungeon_run::append(team_abstract* in_team, ns_unit::monster::enemy_monster_list* in_list,
                                            ns_unit::monster::monster_enum::index in_index, std::int64_t in_lv) {
  // A kind for which no record could be made is skipped; its level step in make still counts.
  if (auto data = in_list->make_normal_data(in_index, in_lv, -1)) in_team->add_make_reserved_item(std::move(data));
}

std::shared_ptr<util_make_reserved_dungeon_run::index_list> util_make_reserved_dungeon_run::draw(
    ns_unit::monster::monster_enum::type in_type, int in_count, bool in_put_back) {
  if (in_count <= 0) return nullptr;
  auto pool = ns_unit::monster::local_data::instance().get_index_list(in_type);
  if (!pool || static_cast<int>(pool->size()) < in_count) return nullptr;
  auto out = std::make_shared<index_list>();
  out->reserve(static_cast<std::size_t>(in_count));
  for (int i = 0; i < in_count; ++i) {
    const int at = util_mgr::instance().random_value(0, static_cast<int>(pool->size()), false);
    if (at < 0 || at >= static_cast<int>(pool->size())) return nullptr;
    out->push_back((*pool)[static_cast<std::size_t>(at)]);
    // The kind is copied out before it is erased, and the pool's size is read again on each pass
    // because it shrinks here.
    if (!in_put_back) pool->erase(pool->begin() + at);
  }
  return out;
}

}  // namespace ns_team
