// ns_reward::util_take: the dispatch of every grant to the owner of its reward type (its
// reward_taker): the wallet (GOODS), the pick-key store (PICK_KEY), the soldier roster (SOLDIER)
// and the hero's experience (EXP) are built in; the folders register the others (equipment,
// trophies, collection, badges, the gold blessing), which the composition root installs. Until
// its owner is installed, a type is refused with a log line naming the owner (PICK_AD comes with
// a later part of the game). AWAKENING_ABILITY is never grantable. The owners also answer the
// names and pictures of their things (util_str, util_pic).
//
// A list is granted all or nothing: every entry is checked first (no entry without a type or an
// amount, and each owner asked whether it would take all of its entries together), and only
// then is each granted, in order. A list with an entry its owner would refuse grants nothing
// and answers false, so whoever pays it keeps what it would have paid.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/reward_enum.h"
#include "src/model/player/reward_full_data.h"
#include "src/model/player/reward_taker.h"

namespace ns_reward {

class util_take {
 public:
  static constexpr const char* TAG = "ns_reward.util_take";
  static constexpr const char* REASON = "reward";
  using number = lib_infinity_number::infinity_number;
  using result = std::shared_ptr<reward_full_data>;

  util_take();

  // The owners the folders registered, each into the place of the type it serves; a type
  // registered twice is a programmer's mistake: an error line, the first kept.
  void install(const std::vector<reward_taker*>& in_takers);
  // The owner of a reward type; null restores the built-in one (or none).
  void set_taker(reward_enum::type in_type, reward_taker* in_taker);
  reward_taker* get_taker(reward_enum::type in_type) const;

  // One reward: null when there is no amount, no owner, or the owner refuses.
  result take(reward_enum::type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity,
              std::any in_additional_data, bool in_is_force, bool in_is_save);
  result take(const reward_data* in_data, bool in_is_force, bool in_is_save);
  // A whole list, all or nothing, saving as it goes: false (nothing granted) for an invalid list
  // or one with an entry its owner would refuse.
  bool take(const reward_data_list* in_list);
  // Records in order, null and invalid ones skipped, the others all or nothing; false for a
  // missing or empty list or when an owner would refuse one of the others.
  bool take(const std::vector<std::shared_ptr<reward_data>>* in_list);
  // Whether one record could be granted now.
  bool can_take(const reward_data* in_data) const;
  // Whether these records could be granted now, all of them together (the check of a list).
  bool can_take(const std::vector<const reward_data*>& in_records) const;
  bool take_exp(std::int64_t in_value, bool in_is_save);
  static bool is_value_empty(std::int64_t in_value, const number* in_value_infinity) {
    return !(in_value > 0 || (in_value_infinity && !in_value_infinity->is_empty()));
  }

 private:
  // What a record amounts to once its form is settled (a big-number goods always as a big amount).
  struct grant {
    reward_enum::type type;
    int index;
    std::int64_t value;
    std::shared_ptr<number> big;
  };
  bool settle(reward_enum::type in_type, int in_index, std::int64_t in_value, const number* in_value_infinity,
              grant& out) const;
  // The records settled, or false (with a line naming the first refused type) when one does not
  // settle or its owner would not take its type's entries together.
  bool settle_all(const std::vector<const reward_data*>& in_records, std::vector<grant>& out) const;
  bool take_all(const std::vector<const reward_data*>& in_records);

  std::array<reward_taker*, static_cast<std::size_t>(reward_enum::type::END)> takers_{};
  std::array<reward_taker*, static_cast<std::size_t>(reward_enum::type::END)> builtin_{};
  std::vector<std::unique_ptr<reward_taker>> owned_;
};

}  // namespace ns_reward
