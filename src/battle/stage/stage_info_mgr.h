// ns_stage::stage_info_mgr: the player's place in the campaign: the position being played (level,
// chapter, stage, wave; the value each of chapter, stage and wave had before its latest change)
// and the furthest point reached on every unlocked level. A new manager stands at 1-1-1 wave 1
// with no level unlocked. Lazy process-wide singleton, main thread only.
// least form: no save kind STAGE and no rules that move the position (they come with the main stage).
#pragma once

#include <memory>

#include "src/battle/stage/stage_info.h"
#include "src/core/data_struct.h"

namespace ns_stage {

class stage_info_mgr {
 public:
  static constexpr const char* TAG = "ns_stage.stage_info_mgr";
  using table = data_struct<int, std::shared_ptr<stage_info>>;

  static stage_info_mgr& instance();

  // No level unlocked; position 1-1-1 wave 1; no previous position.
  void init();

  // Unlocks a level (chapter 1, stage 1); false outside 1..MAX_LV or for an unlocked level.
  bool add_item(int in_lv);
  // Null below 1 or for a locked level.
  std::shared_ptr<stage_info> get_item(int in_lv) const;
  // The furthest chapter of a level; -1 below 1 or for a locked level.
  int get_chapter(int in_lv) const;
  // Stage s of chapter c counts as cleared on level l: l is unlocked and its entry has a chapter
  // above c, or chapter c and a stage above s. False for any argument below 1.
  bool is_clear(int in_lv, int in_chapter, int in_stage) const;

  int current_lv() const { return current_lv_; }
  int current_chapter() const { return current_chapter_; }
  int current_stage() const { return current_stage_; }
  int current_wave() const { return current_wave_; }
  int prev_chapter() const { return prev_chapter_; }
  int prev_stage() const { return prev_stage_; }
  int prev_wave() const { return prev_wave_; }
  // An equal value changes nothing. The level must be 1 or unlocked (else 1); a chapter below 1
  // becomes 1; the stage is kept in 1..MAX_STAGE and the wave in 1..MAX_WAVE. Chapter, stage and
  // wave keep the value they replace as the previous one.
  void set_current_lv(int in_value);
  void set_current_chapter(int in_value);
  void set_current_stage(int in_value);
  void set_current_wave(int in_value);

  // The largest unlocked level; -1 when none.
  int last_lv() const;
  // The furthest chapter of last_lv; -1 when none.
  int last_chapter() const { return get_chapter(last_lv()); }
  int count() const { return items_.count(); }
  // The current wave is the chapter's vorun fight: the last stage (MAX_STAGE) at its last wave
  // (MAX_WAVE) or later, not yet cleared.
  bool is_current_vorun_battle() const;
  // The current wave is the stage's boss wave (MAX_WAVE or later).
  bool is_current_boss_battle() const;

 private:
  stage_info_mgr() { init(); }

  table items_;
  int current_lv_ = 1;
  int current_chapter_ = 1;
  int current_stage_ = 1;
  int current_wave_ = 1;
  int prev_chapter_ = -1;
  int prev_stage_ = -1;
  int prev_wave_ = -1;
};

}  // namespace ns_stage
