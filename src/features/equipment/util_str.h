// ns_equipment::util_str: the texts that name equipment: names, grade letters (and their
// colours), levels, counts and kinds, from the language file. Stateless, owned by equipment_mgr.
#pragma once

#include <cstdint>
#include <string>

#include "src/model/player/equipment_enum.h"

namespace ns_equipment {

class util_str {
 public:
  static constexpr const char* TAG = "ns_equipment.util_str";

  // The row's localised name; "" without a row.
  std::string str_name(int in_equipment_index) const;
  // The grade letter (inside "EQUIPMENT_GRADE" with in_is_add_grade); "" outside E..S.
  std::string str_grade(equipment_enum::grade in_grade, bool in_is_add_grade) const;
  // "{name} <{grade word}>".
  std::string str_name_with_grade(const std::string& in_name, equipment_enum::grade in_grade) const;
  // "LV" with the level in plain digits; "" below 0.
  std::string str_reinforcement_lv(int in_lv) const;
  // "{name} {level text}" for a level above 0 (or 0 with in_is_add_lv0); else the name alone.
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int in_lv, bool in_is_add_lv0) const;
  // "WEAPON", "ACCESSORY" or "ARMOR"; "EQUIPMENT" for any other type.
  std::string str_equipment(equipment_enum::type in_type) const;
  // "{grade} {kind}".
  std::string str_grade_type(equipment_enum::grade in_grade, equipment_enum::type in_type, bool in_is_add_grade) const;
  // "EQUIPMENT_COUNT" with the count digits grouped; "" for a negative count.
  std::string str_count(std::int64_t in_count) const;
  std::string str_armor_ability_crowdfund() const;
  // E "#FFFFFF", D "#FFCC00", C "#66FFFF", B "#9900FF", A "#33FF66", S "#FF0000"; "" otherwise.
  std::string get_grade_color(equipment_enum::grade in_grade) const;
};

}  // namespace ns_equipment
