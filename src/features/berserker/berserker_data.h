// ns_berserker::berserker_data: one row of the berserker table "data/berserker": a form, its name,
// the hero template it wears, its prices, its level cap, what it adds while its mode runs and the
// team-wide ability it gives while equipped (none for DEFAULT). Read-only once the table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_berserker {

struct json_data;

struct berserker_data {
  berserker_enum::index index = berserker_enum::index::NONE;
  std::string name;
  std::string name_lang;
  std::string filename;
  // Star stones to buy the form; -1: none given.
  int cost = -1;
  // Berserker stones from level lv to lv + 1: levelup_cost_base + levelup_cost_inc x (lv - 1).
  int levelup_cost_base = -1;
  int levelup_cost_inc = -1;
  // Below 1: no cap.
  int max_lv = -1;
  // The attack ratio at level 1, and the attack speed and move speed ratios, while the mode runs.
  float buff_attack = 0.0f;
  float buff_attack_speed = 0.0f;
  float buff_move_speed = 0.0f;
  // Gauge points each of the hero's blows adds.
  float charge_speed = 0.0f;
  // Seconds the form lasts once started.
  float duration = 0.0f;
  // The hero's bullet-unit row in this form (-1: none), its facing (unit_enum::dir, 0: none) and
  // its range (0: none).
  int bullet_index = -1;
  int dir = 0;
  float range_offset = 0.0f;
  // The team-wide ability at level 1 with its growth; null for DEFAULT or numbers the ability
  // checks refuse.
  std::shared_ptr<ns_ability::ability_stat_default_data> ability_stat_default_data;

  // The columns of a file row, the ability and the localised name; false for null.
  bool load(const json_data* in_row);
  // The name again from name_lang (after a language change).
  void reset_str();
};

}  // namespace ns_berserker
