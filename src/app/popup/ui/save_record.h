// save_record: the block that sums up one save (gold, star stones, hero level, monster hunts,
// normal draws, current and furthest stage), used where the local and the server save are
// compared. It fills from the live game (set_info_client, through the hooks the player and
// stage libraries install) or from a save's brief record (set_info).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/core/infinity_number.h"

class save_record : public engine::component {
 public:
  static constexpr const char* TAG = "save_record";
  using number = lib_infinity_number::infinity_number;

  // The values of one save's brief record.
  struct record {
    std::shared_ptr<const number> gold;  // null leaves the gold line as it was
    std::int64_t star_stone = 0;
    int hero_lv = 0;
    std::int64_t monster_hunt = 0;
    std::int64_t pick_normal_soldier = 0;
    std::int64_t pick_normal_weapon = 0;
    std::int64_t pick_normal_acc = 0;
    int current_lv = 0;
    int current_chapter = 0;
    int current_stage = 0;
    int last_lv = 0;
    int last_chapter = 0;
  };

  struct service_hooks {
    // The live values (wallet, hero DEVO's level, records, stage progress); none until installed.
    std::function<std::optional<record>()> live_record;
    // stage_mgr.str_lv / str_chapter; "" below 1 and until installed.
    std::function<std::string(int)> str_lv;
    std::function<std::string(int)> str_chapter;
  };
  static service_hooks& hooks();

  bool set_info_client();
  // False for null.
  bool set_info(const record* in_record_data);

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
