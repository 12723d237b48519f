// ns_equipment::equipment_enum: the kinds and grades of equipment.
#pragma once

namespace ns_equipment {

class equipment_enum {
 public:
  enum class type : int { NONE = -1, WEAPON = 0, ACCESSORY = 1, ARMOR = 2, END = 3 };
  enum class grade : int { NONE = -1, E = 0, D = 1, C = 2, B = 3, A = 4, S = 5, END = 6 };
};

}  // namespace ns_equipment
