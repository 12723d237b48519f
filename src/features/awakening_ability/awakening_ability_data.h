// ns_awakening_ability::awakening_ability_data: one option of "data/awakening_ability": its name,
// the ability it grants (with probability, duration, cooldown and target) and the value range of
// each grade it can be rolled at. A grade without a range cannot be rolled on this row.
// Read-only once the table holds it.
#pragma once

#include <memory>
#include <string>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/minmax_data.h"
#include "src/features/awakening_ability/awakening_ability_enum.h"

namespace ns_awakening_ability {

struct json_data;

struct awakening_ability_data {
  using grade = awakening_ability_enum::grade;
  using range = minmax_data<float>;
  using range_table =
      data_struct<grade, std::shared_ptr<range>, awakening_ability_grade_comparer, awakening_ability_grade_comparer>;

  int index = -1;
  std::string name;
  std::string name_lang;
  ns_ability::ability_enum::index ability_index = ns_ability::ability_enum::index::NONE;
  float prob = -1.0f;
  float duration = -1.0f;
  float cooltime = -1.0f;
  ns_skill::skill_enum::target_type target_type = ns_skill::skill_enum::target_type::NONE;
  range_table ratio_items;

  // Copies the record's fields and its grade ranges, E to S: a grade's range is kept only when
  // both ends are above 0, min does not pass max, and it starts where the grade below ends (when
  // that one has a range). The name is resolved by the table.
  void load(const json_data& in_json);
  // The grade's range; null when the row lacks it.
  std::shared_ptr<range> get_range(grade in_grade) const { return ratio_items.get_item(in_grade); }
  // Stores (min, max) under the grade when it passes the tests above; false when refused.
  bool load_range(grade in_grade, float in_min, float in_max);
};

}  // namespace ns_awakening_ability
