// ns_stage::stage_info_mgr: the player's place in the campaign (save kind STAGE): the position
// being played (level, chapter, stage, wave; the value each of chapter, stage and wave had before
// its latest change) and the furthest point reached on every unlocked level. A new manager stands
// at 1-1-1 wave 1 with no level unlocked. Every change of the position or of the unlocked levels
// saves the record after 0.5 s of real time (coalesced). The rules that move the position are
// stage_mgr's. Lazy process-wide singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr_saved_data.h"
#include "src/framework/core/data_struct.h"
#include "src/services/save/save_data_interface.h"

namespace ns_stage {

class stage_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_stage.stage_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using table = data_struct<int, std::shared_ptr<stage_info>>;
  using saved_data = stage_info_mgr_saved_data;

  static stage_info_mgr& instance();

  // No level unlocked; position 1-1-1 wave 1; no previous position. Nothing is saved.
  void init();

  // init, then a delayed save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Takes the record, sets a stored boss wave back to wave 9 (saving again), corrects the
  // position, forgets the previous one and repairs the entries. False, nothing changed, for
  // bytes that are absent or do not read.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // The STAGE file at once when direct, else after SAVE_DELAY_SEC of real time; false without a
  // save-data manager.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

  // Unlocks a level (chapter 1, stage 1) and saves; false outside 1..MAX_LV or for an unlocked
  // level.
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
  // An equal value changes nothing and saves nothing. Otherwise chapter, stage and wave keep the
  // value they replace as the previous one; the value is stored, corrected (check_exception_...)
  // and saved after the delay.
  void set_current_lv(int in_value);
  void set_current_chapter(int in_value);
  void set_current_stage(int in_value);
  void set_current_wave(int in_value);

  // The level must be 1 or unlocked (else 1); a chapter below 1 becomes 1; the stage is kept in
  // 1..MAX_STAGE and the wave in 1..MAX_WAVE.
  void check_exception_current_lv();
  void check_exception_current_chapter();
  void check_exception_current_stage();
  void check_exception_current_wave();
  // The four in that order; true.
  bool check_exception();

  // The largest unlocked level; -1 when none.
  int last_lv() const;
  // The furthest chapter of last_lv; -1 when none.
  int last_chapter() const { return get_chapter(last_lv()); }
  // The unlocked levels in unlock order.
  const std::vector<int>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }

  // The chapter differs from the previous one (so true after every reset of the previous
  // position).
  bool is_chapter_changed() const { return current_chapter_ != prev_chapter_; }
  // The current wave is the stage's boss wave (MAX_WAVE or later).
  bool is_current_boss_battle() const { return current_wave_ >= stage_enum::MAX_WAVE; }
  // The current wave is the chapter's vorun fight: the last stage at its last wave, stage 100 of
  // the chapter not yet cleared on the level.
  bool is_current_vorun_battle() const;
  // The previous stage and wave were the vorun fight and stage 100 of the current chapter is not
  // cleared: true after a won vorun fight until the previous position is synchronised or reset.
  bool is_prev_vorun_battle() const;
  // The current stage counts as cleared on the current level.
  bool is_current_chapter_clear_already() const { return is_clear(current_lv_, current_chapter_, current_stage_); }

  // Unlocks the level above the top one once the top level has reached chapter 13, with the
  // "NEW_LV_OPEN" popup; true when a level was unlocked.
  bool check_add_next_lv();
  // The common popup announcing a new level; false below 1, else the popup manager's answer.
  bool show_add_next_lv_popup(int in_lv) const;
  // The previous position becomes the current one; true.
  bool set_prev_chapter_sync();
  // No previous position (the next scene reset treats the position as a new chapter); true.
  bool reset_prev_chapter();
  // Repairs every entry with a key above 0 (stage_info::set_after_load); false without an entry.
  bool set_after_load();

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
