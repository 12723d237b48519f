// save_record: the block that sums up one save (gold, star stones, hero level, monster hunts,
// normal draws, current and furthest stage), used where the local and the server save are
// compared. It fills from the live game (set_info_client: the wallet, the play record, the hero
// roster and the stage progress) or from the brief record of a save text (set_info).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/core/infinity_number.h"
#include "src/services/save/record_brief_data.h"

class save_record : public engine::component {
 public:
  static constexpr const char* TAG = "save_record";
  using number = lib_infinity_number::infinity_number;

  bool set_info_client();
  // False for null.
  bool set_info(const ns_record::record_brief_data* in_record_data);

  bool set_gold(const number* in_value);
  bool set_starstone(std::int64_t in_value);
  bool set_hero_lv(int in_value);
  bool set_monster_hunt(std::int64_t in_value);
  bool set_pick_normal_soldier_count(std::int64_t in_value);
  bool set_pick_normal_weapon_count(std::int64_t in_value);
  bool set_pick_normal_acc_count(std::int64_t in_value);
  bool set_stage_current(int in_lv, int in_chapter, int in_stage);
  bool set_stage_last(int in_lv, int in_chapter);

  enum class line {
    gold,
    starstone,
    hero_lv,
    monster_hunt,
    pick_soldier,
    pick_weapon,
    pick_acc,
    stage_current,
    stage_last
  };
  void set_txt(line in_line, engine::ui::text* in_txt);

 private:
  engine::ref<engine::ui::text>& slot(line in_line);

  engine::ref<engine::ui::text> txt_gold_;
  engine::ref<engine::ui::text> txt_starstone_;
  engine::ref<engine::ui::text> txt_hero_lv_;
  engine::ref<engine::ui::text> txt_monster_hunt_;
  engine::ref<engine::ui::text> txt_pick_normal_soldier_count_;
  engine::ref<engine::ui::text> txt_pick_normal_weapon_count_;
  engine::ref<engine::ui::text> txt_pick_normal_acc_count_;
  engine::ref<engine::ui::text> txt_stage_current_;
  engine::ref<engine::ui::text> txt_stage_last_;
};
