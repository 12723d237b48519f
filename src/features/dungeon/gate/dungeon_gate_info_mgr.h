// ns_dungeon::gate::dungeon_gate_info_mgr: the player's gate dungeon: the level being played.
// Lazy process-wide singleton, main thread only.
// least form: no unlocked levels, rewards, run counters or saving (they come with the dungeon's runs).
#pragma once

namespace ns_dungeon::gate {

class dungeon_gate_info_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.gate.dungeon_gate_info_mgr";

  static dungeon_gate_info_mgr& instance() {
    static dungeon_gate_info_mgr mgr;
    return mgr;
  }

  // Level 1 played.
  void init() { select_lv_ = 1; }
  // The level being played: set by the dungeon's entry, 1 at start, not saved.
  int select_lv() const { return select_lv_; }
  void set_select_lv(int in_lv) { select_lv_ = in_lv; }

 private:
  dungeon_gate_info_mgr() = default;

  int select_lv_ = 1;
};

}  // namespace ns_dungeon::gate
