#include "src/model/battle/unit/soldier_enum.h"

#include <array>

namespace ns_unit::soldier {

const char* soldier_enum::index_name(index in_index) {
  static constexpr std::array<const char*, 31> names = {
      "LENA",    "MOMO",   "MUMU",     "RACHAEL", "ROSE",  "ROMI",         "NOAH",        "ELENA",
      "PRING",   "PORONG", "MOGLE",    "RIA",     "ALICE", "SLIME_CROWN",  "SLIME_DEVIL", "DRAGON_BABY",
      "KUKU",    "BRAI",   "RACCOONG", "JOEL",    "LANCE", "PORONG_ROBIN", "JOE",         "SCARLET",
      "MATILDA", "ANNA",   "RONI",     "MIU",     "DNISS", "MEI",          "OOKA"};
  const int at = static_cast<int>(in_index);
  return at >= 0 && at < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(at)] : "";
}

}  // namespace ns_unit::soldier
