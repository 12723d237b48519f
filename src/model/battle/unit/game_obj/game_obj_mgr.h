// ns_unit::game_obj::game_obj_mgr: the game-object facade: table rows and UI template paths, kind
// tests, the overview popup and the summon operations. No game-object row is loaded, so both
// summon operations build no record (the second takes a list id first, as a record would).
// Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/model/battle/unit/game_obj/game_obj_data.h"
#include "src/model/battle/unit/game_obj/game_obj_make_data.h"
#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/framework/core/enums.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {
class unit;
class unit_list_abstract;
}  // namespace ns_unit

namespace ns_unit::game_obj {

class game_obj_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/game_obj/ui/{0}";

  static game_obj_mgr& instance();

  // Null for NONE or an object without a row.
  std::shared_ptr<game_obj_data> get_data(game_obj_enum::index in_index) const;
  std::shared_ptr<game_obj_data> get_data(int in_index) const;
  // The UI template of the row's file name; "" without a row or file name.
  std::string get_ui_path(game_obj_enum::index in_index) const;
  static std::string get_ui_path(const std::string& in_filename);
  // The unit is a GAME_OBJ of that index; false for none.
  static bool is_exact_type(const unit* in_unit, game_obj_enum::index in_index);
  static bool is_exact_type(unit_enum::unit_type in_unit_type, int in_unit_index, game_obj_enum::index in_index);
  static bool is_tanker(game_obj_enum::index) { return false; }

  // The ghost-summoning skill's form: no record.
  std::shared_ptr<game_obj_make_data> make_data_using_summon(
      game_obj_enum::index in_index, const unit* in_summoner, unit_list_abstract* in_list, bool in_use_stat_ratio,
      float in_attack_buff_ratio, float in_skill_attack_buff_ratio, float in_defense_buff_ratio,
      float in_skill_defense_buff_ratio, float in_hp_buff_ratio, float in_live_duration,
      const obj_list& in_additional_info_list, float in_attack_hurt_damage_reduce_summon,
      unit_enum::make_type in_make_type) const;
  // The summoning ability's form: no record; with a stat set, a list with a factory and a make
  // type from SUMMON_USING_ATTACK to DROOBY it takes the list's next id first.
  std::shared_ptr<game_obj_make_data> make_data_using_summon(
      game_obj_enum::index in_index, unit_list_abstract* in_list, const unit_stat* in_summoner_stat,
      const ns_ability::ability_container* in_summoner_abilities, int in_summoner_id, std::int64_t in_lv,
      std::int64_t in_awakening_lv, std::int64_t in_transcendence_lv, int in_star, bool in_use_stat_ratio,
      float in_attack_buff_ratio, float in_skill_attack_buff_ratio, float in_defense_buff_ratio,
      float in_skill_defense_buff_ratio, float in_hp_buff_ratio, float in_live_duration,
      const obj_list& in_additional_info_list, float in_attack_hurt_damage_reduce_summon,
      unit_enum::make_type in_make_type) const;

  // Opens the game-object overview with [index, lv]; false for NONE or when it does not open.
  bool show_overview(game_obj_enum::index in_index, std::int64_t in_lv) const;

 private:
  game_obj_mgr() = default;
};

}  // namespace ns_unit::game_obj
