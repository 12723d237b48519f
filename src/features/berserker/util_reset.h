// ns_berserker::util_reset: an owned berserker form back to level 1 for 500 star stones, refunding
// the berserker stones its levels cost. The star stones are taken first; should the refund not go
// in, they are given back. Owned by berserker_mgr; main thread only.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"
#include "src/features/berserker/berserker_info.h"

namespace ns_berserker {

class util_stat;

class util_reset {
 public:
  static constexpr const char* TAG = "ns_berserker.util_reset";
  using number = lib_infinity_number::infinity_number;
  enum class result : int { SUCC = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_VALUE = 3 };

  explicit util_reset(const util_stat& in_stat) : stat_(in_stat) {}

  // The sum of the level prices from 1 to lv - 1 (what climbing to lv cost); null for a null form
  // or a level of 1 or below.
  std::shared_ptr<number> get_reset_value(const berserker_info* in_info) const;
  // True when reset: the level back to 1, the store saved, the team-wide buff rebuilt, a server
  // save asked for and the refresh raised (deferred). A refusal shows its notice and answers false.
  bool do_reset(berserker_enum::index in_index);
  // Shows a result's notice; false.
  bool show_fail_msg(result in_result) const;

 private:
  const util_stat& stat_;
};

}  // namespace ns_berserker
