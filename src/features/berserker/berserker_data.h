// ns_berserker::berserker_data: one row of the berserker table "data/berserker": a form, its name,
// the hero template it wears, its level cap and its duration in battle. Read-only once the table holds it.
// least form: no costs, buffs or ability of the form (they come with the berserker tables).
#pragma once

#include <string>

#include "src/features/berserker/berserker_enum.h"

namespace ns_berserker {

struct berserker_data {
  berserker_enum::index index = berserker_enum::index::NONE;
  std::string name;
  std::string name_lang;
  std::string filename;
  // Below 1: no cap.
  int max_lv = -1;
  // Seconds the form lasts once started.
  float duration = 0.0f;
  // Gauge points each of the hero's blows adds.
  float charge_speed = 0.0f;
  // The attack, attack speed and move speed ratios the form adds while its mode runs.
  float buff_attack = 0.0f;
  float buff_attack_speed = 0.0f;
  float buff_move_speed = 0.0f;
  // The hero's bullet-unit row in this form (-1: none), its facing (unit_enum::dir, 0: none) and
  // its range (0: none).
  int bullet_index = -1;
  int dir = 0;
  float range_offset = 0.0f;
};

}  // namespace ns_berserker
