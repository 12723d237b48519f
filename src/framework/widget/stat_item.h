// ns_stat::stat_item: a stat row of symbol, name and value. Holds the references its template
// sets; the screen writes the texts itself.
#pragma once

#include "src/framework/widget/stat_item_base.h"

namespace ns_stat {

class stat_item : public stat_item_base {
 public:
  static constexpr const char* TAG = "stat.stat_item";

  void init() { check_references(TAG); }

 protected:
  void awake() override { init(); }
};

}  // namespace ns_stat
