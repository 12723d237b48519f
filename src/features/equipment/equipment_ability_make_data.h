// ns_equipment::equipment_ability_make_data: one formula row of "data/equipment_ability_make": per
// type and grade, the bases and per-level growths of the equip and have abilities and of the
// reinforcement cost, each with its step per grade order. Read while "data/equipment" loads.
#pragma once

#include "src/model/player/equipment_enum.h"

namespace ns_equipment {

struct equipment_ability_make_data {
  equipment_enum::type type = equipment_enum::type::NONE;
  equipment_enum::grade grade = equipment_enum::grade::NONE;
  float equip_base = 0.0f;
  float equip_base_add = 0.0f;
  float equip_inc = 0.0f;
  float equip_inc_add = 0.0f;
  float have_base = 0.0f;
  float have_base_add = 0.0f;
  float have_inc = 0.0f;
  float have_inc_add = 0.0f;
  float cost_base = 0.0f;
  float cost_base_add = 0.0f;
  float cost_inc = 0.0f;
  float cost_inc_add = 0.0f;
};

}  // namespace ns_equipment
