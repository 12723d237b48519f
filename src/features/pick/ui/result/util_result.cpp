/*
 * Rates drawn rewards and sums them up for the result popup. star_of looks up a reward's star or
 * grade in the local data of its type, unique_lv_of turns that into a rarity of 0 to 2, and
 * delay_of turns the rarity into a wait. str_brief uses the same lookup to count a draw by star or
 * grade, with the draw's kind deciding which reward type counts.
 */
#include "src/features/pick/ui/result/util_result.h"

#include <array>
#include <cstdint>

#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/trophy/local_data.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pick::result {

namespace {

using reward_type = ns_reward::reward_enum::type;
using kind = pick_enum::index;
using grade = ns_equipment::equipment_enum::grade;

enum class family { NONE, SOLDIER, EQUIPMENT, TROPHY };

// Groups the paid, star and free variants of a kind, which share one summary layout. A kind not
// listed here gets NONE and so an empty summary.
family family_of(kind in_kind) {
  switch (in_kind) {
    case kind::SOLDIER:
    case kind::SOLDIER_STAR_5:
    case kind::SOLDIER_STAR_4:
    case kind::SOLDIER_FREE:
      return family::SOLDIER;
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_WEAPON_FREE:
    case kind::EQUIPMENT_ACC_FREE:
      return family::EQUIPMENT;
    case kind::TROPHY:
    case kind::TROPHY_STAR_5:
    case kind::TROPHY_FREE:
      return family::TROPHY;
    default:
      return family::NONE;
  }
}

reward_type reward_type_of(family in_family) {
  switch (in_family) {
    case family::SOLDIER:
      return reward_type::SOLDIER;
    case family::EQUIPMENT:
      return reward_type::EQUIPMENT;
    case family::TROPHY:
      return reward_type::TROPHY;
    default:
      return reward_type::NONE;
  }
}

}  // namespace

// The number's meaning depends on the type: a star for soldiers and trophies, a grade for
// equipment, where 0 is the valid grade E. Only -1 means that there is no value: a null reward,
// another type or an index without a row.
int star_of(const ns_reward::reward_data* in_reward) {
  if (!in_reward) return -1;
  switch (in_reward->type()) {
    case reward_type::SOLDIER: {
      const auto row = ns_unit::soldier::local_data::instance().get_data_using_index(in_reward->index());
      return row ? row->star : -1;
    }
    case reward_type::TROPHY: {
      const auto row = ns_trophy::local_data::instance().get_data_using_index(in_reward->index());
      return row ? row->star : -1;
    }
    case reward_type::EQUIPMENT: {
      const auto row = ns_equipment::local_data::instance().get_data_using_index(in_reward->index());
      return row ? static_cast<int>(row->grade) : -1;
    }
    default:
      return -1;
  }
}

int unique_lv_of(const ns_reward::reward_data* in_reward) {
  if (!in_reward) return 0;
  const int star = star_of(in_reward);
  // Equipment is compared by grade and the rest by star, as the two scales differ. A value of -1
  // matches neither and ends up as ordinary.
  if (in_reward->type() == reward_type::EQUIPMENT) {
    if (star == static_cast<int>(grade::S)) return 2;
    return star == static_cast<int>(grade::A) ? 1 : 0;
  }
  if (star == 5) return 2;
  return star == 4 ? 1 : 0;
}

float delay_of(int in_unique_lv, bool in_is_skip) {
  // Skip wins over rarity, so even the rarest result gets no wait.
  if (in_is_skip) return 0.0f;
  if (in_unique_lv >= 2) return RESULT_DELAY_UNIQUE_2;
  return in_unique_lv == 1 ? RESULT_DELAY_UNIQUE_1 : RESULT_DELAY_DEFAULT;
}

std::string str_brief(pick_enum::index in_kind, const std::vector<reward_ptr>& in_rewards) {
  const family f = family_of(in_kind);
  if (f == family::NONE) return std::string();
  const reward_type counted = reward_type_of(f);
  // Stars 1 to 5, or grades E (0) to S (5).
  const int first = f == family::EQUIPMENT ? static_cast<int>(grade::E) : 1;
  const int last = f == family::EQUIPMENT ? static_cast<int>(grade::S) : 5;
  // Six slots fit the longer scale, grades 0 to 5; stars fill only the first five, with star 5 in
  // slot 4.
  std::array<std::int64_t, 6> counts{};
  for (const reward_ptr& r : in_rewards) {
    if (!r || r->type() != counted) continue;
    const int star = star_of(r.get());
    // Drops the -1 of a reward without a row, which would otherwise index before the array.
    if (star >= first && star <= last) ++counts[static_cast<std::size_t>(star - first)];
  }
  const util_mgr& u = util_mgr::instance();
  std::string out;
  for (int star = first; star <= last; ++star) {
    const std::string label = f == family::EQUIPMENT
                                  ? ns_equipment::equipment_mgr::instance().str_grade(static_cast<grade>(star), false)
                                  : ns_unit::unit_mgr::instance().str_star(star);
    // Steps with no result are listed too: soldiers of stars 5, 5 and 3 give the counts 0, 0, 1, 0
    // and 2, each after its label and parted by slashes.
    if (!out.empty()) out += " / ";
    out += label + ":" + u.str_num(counts[static_cast<std::size_t>(star - first)]);
  }
  return out;
}

}  // namespace ns_pick::result
