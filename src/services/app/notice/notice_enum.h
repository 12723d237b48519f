// ns_notice::notice_enum: the side of the talking picture of the picture toast.
#pragma once

namespace ns_notice {

class notice_enum {
 public:
  enum class dir : int { NONE = -1, LEFT = 0, RIGHT = 1, END = 2 };
};

}  // namespace ns_notice
