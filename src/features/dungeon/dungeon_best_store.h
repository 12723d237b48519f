// ns_dungeon::dungeon_best_store<Saved, Table>: the store of a dungeon whose run ends in a boss
// and whose best run is swept (dwarf, flame, gate): the unlocked levels and the best run's reward
// (saved, Saved being a dungeon_reward_saved_data), the level being played and the run's kill
// counters. Main thread only.
#pragma once

#include <memory>

#include "src/features/dungeon/dungeon_kill_counts.h"
#include "src/features/dungeon/dungeon_lv_store.h"
#include "src/framework/core/infinity_number.h"

namespace ns_dungeon {

template <class Saved, class Table>
class dungeon_best_store : public dungeon_lv_store<Saved, Table>, public dungeon_kill_counts {
  using base = dungeon_lv_store<Saved, Table>;

 public:
  using number = lib_infinity_number::infinity_number;

  // A fresh record, level 1 played and the counters at 0.
  void init() {
    base::init();
    clear_counts();
  }
  // The largest reward of a single run; 0 until one is kept.
  const number& reward_best() const { return this->data_.reward_best; }
  // Keeps a copy of the value as the best and asks for a delayed save; false, nothing saved,
  // for none.
  bool set_reward_best(const number* in_value) {
    if (!in_value) return false;
    this->data_.reward_best.clone(in_value);
    this->save(false);
    return true;
  }

 protected:
  using base::base;
  ~dungeon_best_store() = default;
};

// ns_dungeon::dungeon_line_store<Saved, Table>: a dungeon whose run is a line of normal monsters
// ending in one boss (flame, gate): the run pays its row's reward per normal kill and the boss
// reward once, and is cleared by the boss.
template <class Saved, class Table>
class dungeon_line_store : public dungeon_best_store<Saved, Table> {
 public:
  using number = lib_infinity_number::infinity_number;

  // The run's reward so far: 0 without a row for the selected level; null when the counters
  // cannot come from a run (more normal kills than the level has monsters, more than one boss).
  std::shared_ptr<number> reward_current() const {
    auto out = std::make_shared<number>();
    const auto row = Table::instance().get_data_using_lv(this->select_lv());
    if (!row) return out;
    if (row->monster_count() < this->normal_kill_count()) return nullptr;
    for (int i = 0; i < this->normal_kill_count(); ++i) out->add(row->reward_normal(), true);
    if (this->boss_kill_count() > 1) return nullptr;
    if (this->boss_kill_count() == 1) out->add(row->reward_boss(), true);
    return out;
  }
  // The boss was killed.
  bool is_clear_game() const { return this->boss_kill_count() > 0; }
  // Monsters of the selected level not yet killed; -1 without its row.
  int monster_remain_count() const {
    const auto row = Table::instance().get_data_using_lv(this->select_lv());
    if (!row) return -1;
    return row->monster_count() - this->normal_kill_count() - this->boss_kill_count();
  }

 protected:
  using dungeon_best_store<Saved, Table>::dungeon_best_store;
  ~dungeon_line_store() = default;
};

}  // namespace ns_dungeon
