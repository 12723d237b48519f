// ns_buff_bless::buff_bless_enum: the blessings; the gold blessing GOLDY is the only one.
#pragma once

namespace ns_buff_bless {

class buff_bless_enum {
 public:
  enum class index : int {
    NONE = -1,
    GOLDY = 0,
    END = 1,
  };
};

}  // namespace ns_buff_bless
