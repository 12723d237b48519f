// ns_unit::game_obj::game_obj_enum: the non-fighting battle objects by index.
#pragma once

namespace ns_unit::game_obj {

class game_obj_enum {
 public:
  enum class index : int {
    NONE = -1,
    GHOST = 0,
    END = 1,
  };
};

}  // namespace ns_unit::game_obj
