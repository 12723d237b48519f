// ns_grow_pass::grow_pass_enum: the growth-pass tracks. NONE is 0, not -1; as a filter it means every
// track.
#pragma once

namespace ns_grow_pass {

class grow_pass_enum {
 public:
  enum class type : int {
    NONE = 0,
    TYPE_1 = 1,
    TYPE_2 = 2,
    TYPE_3 = 3,
    TYPE_4 = 4,
    TYPE_5 = 5,
    TYPE_6 = 6,
    TYPE_7 = 7,
    TYPE_8 = 8,
    TYPE_9 = 9,
    TYPE_10 = 10,
    TYPE_11 = 11,
    TYPE_12 = 12,
    TYPE_13 = 13,
    TYPE_14 = 14,
    TYPE_15 = 15,
    END = 16,
  };
};

}  // namespace ns_grow_pass
