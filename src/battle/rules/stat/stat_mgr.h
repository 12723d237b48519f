// ns_unit::stat_mgr: the combat stats' facade. So far it names the stats (list sort labels, stat
// lines); the stat rules themselves come with the combat rules. Plain process-wide manager, main
// thread only.
#pragma once

#include <string>

#include "src/core/game/stat_enum.h"

namespace ns_unit {

class stat_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.stat_mgr";

  static stat_mgr& instance();

  // The display name of a stat (the text of its language key); "" for NONE, MULTI and any value
  // without a name.
  std::string str_name(stat_enum::index in_stat_type) const;

 private:
  stat_mgr() = default;
};

}  // namespace ns_unit
