// ns_berserker::util_levelup: one level of an owned berserker form for berserker stones: below the
// cap, a price that exists, the price taken (the wallet's shortage popup when short), the level
// raised, the store saved, the form's team-wide buff rebuilt and the refresh raised at once.
// Owned by berserker_mgr; main thread only.
#pragma once

#include "src/features/berserker/berserker_info.h"

namespace ns_berserker {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_berserker.util_levelup";
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_LV_MAX = 3 };

  // True when levelled; a refusal shows its notice (none for a shortage) and answers false.
  bool do_levelup(berserker_info* in_info);
  // Shows a result's notice; false.
  bool show_fail_msg(result in_result) const;
};

}  // namespace ns_berserker
