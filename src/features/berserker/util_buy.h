// ns_berserker::util_buy: buying a berserker form with star stones: a form not owned yet, the
// row's price taken from the wallet (the wallet's shortage popup when short), then the form added
// at level 1. Should the form not go in after all, the price is given back. Owned by
// berserker_mgr; main thread only.
#pragma once

#include "src/features/berserker/berserker_data.h"

namespace ns_berserker {

class util_buy {
 public:
  static constexpr const char* TAG = "ns_berserker.util_buy";
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_HAVE = 3 };

  // True when bought: the refresh raised (deferred), the notice shown and the level-up sound
  // played. A refusal shows its notice (none for a shortage) and answers false.
  bool buy(const berserker_data* in_data);
  // Shows a result's notice; false.
  bool show_fail_msg(result in_result) const;
};

}  // namespace ns_berserker
