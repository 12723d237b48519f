// The ranking popup's tabs and its opening parameters (popup::with / params_of). Plain values.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_ranking::manage {

enum class manage_type : int { STAGE = 0, PVP_BASIC = 1 };
inline constexpr auto MANAGE_TYPE_NAMES = make_enum_table<manage_type>({
    TW_ENUM_ROW(manage_type, STAGE),
    TW_ENUM_ROW(manage_type, PVP_BASIC),
});

struct manage_params {
  manage_type tab = manage_type::STAGE;
};

}  // namespace ns_ranking::manage
