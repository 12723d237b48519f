// ns_reward::util_str: the texts of rewards: the name of a reward type, the name of one rewarded
// thing (asked of the owner of its type, see util_take) and the text with its amount. Reads only
// the owners it was made with; the reward manager forwards to it.
#pragma once

#include <cstdint>
#include <string>

#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class util_take;

class util_str {
 public:
  static constexpr const char* TAG = "ns_reward.util_str";
  using number = lib_infinity_number::infinity_number;

  explicit util_str(const util_take& in_takers) : takers_(in_takers) {}

  // GOODS, EQUIPMENT, SOLDIER, COLLECTION, TROPHY, PICK_KEY ("PICK_FREE"), EXP and BADGE; "" for
  // the other types.
  std::string str_reward(reward_enum::type in_type) const;
  // The thing's name from the owner of its type; for a type without an owner, the type's name.
  std::string str_reward(reward_enum::type in_type, int in_index) const;
  // With use_value: goods in the goods' own cost form, experience "{0} +{1}", a blessing
  // "{0} +{1}{2}" with the "HOUR" text, anything else "{0} x{1}"; the amount is the 64-bit value
  // when it is 1 or more, else the big value's text. Without use_value the name alone.
  std::string str_reward(reward_enum::type in_type, int in_index, std::int64_t in_value,
                         const number* in_value_infinity, bool in_use_value) const;
  // "" for no record, type NONE or an amount that is not positive.
  std::string str_reward(const reward_data* in_data, bool in_use_value) const;

 private:
  const util_take& takers_;
};

}  // namespace ns_reward
