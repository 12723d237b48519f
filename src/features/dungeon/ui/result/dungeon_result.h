// ns_dungeon::result::dungeon_result: the popups DUNGEON_RESULT_DWARF, _FLAME, _GATE and _VORUN
// that end a run (already settled by the rules; they only display): cleared or not, the kills and
// the reward, a restart button that opens the dungeon's overview above it and a close button that
// leaves the dungeon for the campaign. Neither the back key nor a background tap closes them.
// Opened with result_params; refused for no dungeon.
//   dwarf: title, badge, "DUNGEON_RESULT_DESC", the dwarf and king kills, the EQUIPMENT_STONE reward;
//   flame: the same with the total kills and the HERO_STONE reward;
//   gate: the clear line (hidden when failed), the bare kill count, "x amount" with its picture;
//   vorun: title, badge, the clear or fail sentence, the level's pick keys (or "NONE").
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_popup_params.h"

namespace ns_dungeon::result {

class dungeon_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.result.dungeon_result";

  bool set_info(const obj_list& in_obj_list) override;
  // "RESULT_CLEAR_TITLE" with the level for a cleared run, else "DUNGEON_RESULT" (the gate's clear
  // line shows or hides instead).
  bool set_title(int in_lv, bool in_is_clear);
  bool set_desc(int in_lv, bool in_is_clear);
  bool set_record(const result_params& in_params);
  // The reward line; false (text unchanged) for a cleared vorun level without pick keys.
  bool set_reward(const result_params& in_params);
  // Opens the dungeon's overview above this popup.
  void onRestartClick();
  // Closes and leaves for the campaign.
  void onCloseClick() override;

  struct widgets {
    engine::ui::text* txt_title = nullptr;  // the gate's txt_clear
    ns_pic::badge* badge = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::text* txt_record = nullptr;  // the gate's txt_kill_count
    engine::ui::text* txt_reward = nullptr;
    engine::ui::image* img_reward = nullptr;
  };
  void set_widgets(dungeon_enum::index in_dungeon, const widgets& in_widgets);
  dungeon_enum::index dungeon_index() const { return dungeon_index_; }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  engine::ui::text* txt_record() const { return txt_record_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }

  static void build_dwarf(engine::game_object& in_root) { build(in_root, dungeon_enum::index::DWARF); }
  static void build_flame(engine::game_object& in_root) { build(in_root, dungeon_enum::index::FLAME); }
  static void build_gate(engine::game_object& in_root) { build(in_root, dungeon_enum::index::GATE); }
  static void build_vorun(engine::game_object& in_root) { build(in_root, dungeon_enum::index::VORUN); }

 protected:
  void init() override {
    hide_when_click_dark_layer_ = false;
    is_hide_using_back_btn_ = false;
  }

 private:
  static void build(engine::game_object& in_root, dungeon_enum::index in_dungeon);

  dungeon_enum::index dungeon_index_ = dungeon_enum::index::NONE;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<ns_pic::badge> badge_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_record_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::image> img_reward_;
};

}  // namespace ns_dungeon::result
