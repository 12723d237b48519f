// ns_unit::soldier::soldier_enum: every soldier by index; the index is the row's position in the
// soldier table.
#pragma once

namespace ns_unit::soldier {

class soldier_enum {
 public:
  static constexpr int STAR_MAX = 5;
  static constexpr int AWAKENING_MAX = 10;

  enum class index : int {
    NONE = -1,
    LENA = 0,
    MOMO = 1,
    MUMU = 2,
    RACHAEL = 3,
    ROSE = 4,
    ROMI = 5,
    NOAH = 6,
    ELENA = 7,
    PRING = 8,
    PORONG = 9,
    MOGLE = 10,
    RIA = 11,
    ALICE = 12,
    SLIME_CROWN = 13,
    SLIME_DEVIL = 14,
    DRAGON_BABY = 15,
    KUKU = 16,
    BRAI = 17,
    RACCOONG = 18,
    JOEL = 19,
    LANCE = 20,
    PORONG_ROBIN = 21,
    JOE = 22,
    SCARLET = 23,
    MATILDA = 24,
    ANNA = 25,
    RONI = 26,
    MIU = 27,
    DNISS = 28,
    MEI = 29,
    OOKA = 30,
    END = 31,
  };

  // The member name of a soldier ("LENA"); "" outside the soldiers.
  static const char* index_name(index in_index);
};

constexpr const char* nrbf_enum_name(soldier_enum::index) { return "ns_unit.soldier.soldier_enum+index"; }

}  // namespace ns_unit::soldier
