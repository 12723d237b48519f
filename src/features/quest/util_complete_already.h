// ns_quest::util_complete_already: completes the current quest at once when its goal already
// holds as it becomes current (the attack levelled up long ago, a weapon already equipped, the
// stage to clear behind the player), since reports count only while a quest is current. Keeps no
// state; owned by quest_mgr. Main thread only.
#pragma once

namespace ns_quest {

class util_complete_already {
 public:
  // The check of the current quest while it is in progress: when its goal holds, the row's full
  // count is reported (COMPLETE, its toast and refresh). True when it reported.
  bool check_complete() const;
  // The stage lies behind the player: a level record past it, or the current level and chapter
  // with a stage below the current one.
  bool is_stage_clear(int in_lv, int in_chapter, int in_stage) const;

  bool is_complete_devo_levelup_atk() const;
  bool is_complete_devo_grow_atk() const;
  bool is_complete_boss_battle() const;
  bool is_complete_boss_auto_set() const;
  bool is_complete_weapon_equip() const;
  bool is_complete_berserker_auto_set() const;
  bool is_complete_skill_buy() const;
  bool is_complete_skill_equip() const;
  bool is_complete_skill_use() const;
  bool is_complete_skill_auto_set() const;
};

}  // namespace ns_quest
