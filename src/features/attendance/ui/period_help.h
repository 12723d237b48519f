// period_help: the attendance pages' line of the time to the next day ("PERIOD_HELP_1").
#pragma once

#include <string>

#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_attendance::manage {

inline std::string period_help(float in_remain_sec) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("PERIOD_HELP_1"), 0,
                                    ns_time::time_mgr::instance().time_to_str_num2_brief(static_cast<int>(in_remain_sec)));
}

}  // namespace ns_attendance::manage
