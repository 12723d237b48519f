// ns_equipment::equipment_data: one row of the equipment table "data/equipment" (weapons,
// accessories and armours): its kind, grade, star and ranks (type_order within its kind, which
// names its pictures and leads composing to the next item; grade_order within its grade, which
// scales the formulas), its localised name, its equip and have abilities at level 1 and awakening
// 0, and for weapons and accessories the reinforcement cost at level 1 and its step per level.
// Built by the equipment tables at load; read-only afterwards but for the armour ability tables
// appending to it while they load.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/equipment_enum.h"

namespace ns_equipment {

struct equipment_data {
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_default_data>>;
  using number = lib_infinity_number::infinity_number;

  equipment_data() = default;
  equipment_data(int in_index, std::string in_name, std::string in_name_lang, equipment_enum::type in_type,
                 equipment_enum::grade in_grade, int in_star, int in_type_order)
      : index(in_index),
        name(std::move(in_name)),
        name_lang(std::move(in_name_lang)),
        type(in_type),
        grade(in_grade),
        star(in_star),
        type_order(in_type_order) {}

  // Always 0.
  int name_sub_type() const { return 0; }

  int index = -1;
  std::string name;
  std::string name_lang;
  equipment_enum::type type = equipment_enum::type::NONE;
  equipment_enum::grade grade = equipment_enum::grade::NONE;
  int star = -1;
  int type_order = -1;
  equipment_enum::sub_type sub_type = equipment_enum::sub_type::NONE;
  int grade_order = -1;
  // Carried with the row for the gacha.
  bool pick_enable = false;
  ability_list ability_equip_list;
  ability_list ability_have_list;
  // Null for armours and for rows without a formula.
  std::shared_ptr<number> cost;
  std::shared_ptr<number> cost_inc;
};

}  // namespace ns_equipment
