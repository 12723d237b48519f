// The opening parameters of the trophy popups, one struct each (popup::with / params_of): the
// rules open the popups by index with them, the views read them. Plain values.
#pragma once

#include <cstdint>

namespace ns_trophy {

namespace manage {

// The tabs of the trophy manage popup.
enum class manage_type : int { NONE = -1, TROPHY = 0, COLLECTION = 1 };

struct manage_params {
  manage_type tab = manage_type::TROPHY;
};

}  // namespace manage

// TROPHY_OVERVIEW and TROPHY_OVERVIEW_HAVE: the trophy shown.
struct overview_params {
  int trophy_index = -1;
};

// TROPHY_REFUND: the star stones paid back.
struct refund_params {
  std::int64_t amount = 0;
};

}  // namespace ns_trophy
