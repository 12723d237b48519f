// ns_pvp::pvp_enum: the PvP modes.
#pragma once

namespace ns_pvp {

class pvp_enum {
 public:
  enum class index : int {
    NONE = -1,
    BASIC = 0,
    END = 1,
  };
};

}  // namespace ns_pvp
