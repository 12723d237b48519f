// ns_dungeon::dungeon_kill_counts: the kill counters of the run being played in a dungeon whose
// run ends in a boss (dwarf, flame, gate): normal and boss kills. Not saved. Every write
// announces the dungeon info refresh (one frame later, a burst coalesced), which the dungeon
// HUD redraws on. Main thread only.
#pragma once

namespace ns_dungeon {

class dungeon_kill_counts {
 public:
  int normal_kill_count() const { return normal_kill_count_; }
  void set_normal_kill_count(int in_count);
  int boss_kill_count() const { return boss_kill_count_; }
  void set_boss_kill_count(int in_count);
  int total_kill_count() const { return normal_kill_count_ + boss_kill_count_; }
  // A new run: both counters 0, then one more refresh; true.
  bool reset_game_info();

 protected:
  dungeon_kill_counts() = default;
  ~dungeon_kill_counts() = default;

  // Back to 0 without announcing it (a fresh store).
  void clear_counts() { normal_kill_count_ = boss_kill_count_ = 0; }

 private:
  int normal_kill_count_ = 0;
  int boss_kill_count_ = 0;
};

// Announces a change of a dungeon run's counters; false when nobody listens.
bool dispatch_dungeon_info_refresh();

}  // namespace ns_dungeon
