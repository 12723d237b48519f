// The opening parameters of the attendance popup (popup::with / params_of): whether a refresh
// answer opened it (then it asks the server for nothing more) and the tab it opens on. Plain
// values.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_attendance::manage {

enum class manage_type : int { ATTENDANCE_NORMAL = 0, ATTENDANCE_NEWBIE = 1 };
inline constexpr auto MANAGE_TYPE_NAMES = make_enum_table<manage_type>({
    TW_ENUM_ROW(manage_type, ATTENDANCE_NORMAL),
    TW_ENUM_ROW(manage_type, ATTENDANCE_NEWBIE),
});

struct manage_params {
  bool is_from_server = false;
  manage_type tab = manage_type::ATTENDANCE_NORMAL;
};

}  // namespace ns_attendance::manage
