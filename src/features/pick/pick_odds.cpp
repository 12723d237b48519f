/*
 * Turns constant weight tables into lists of rows. The soldier and equipment builders take one
 * column of their table by level, the trophy builder reads a single fixed column, and add filters
 * the weights on the way into the list. The weights of each level add up to 1, so raising one
 * entry means lowering another in the same column. make_prob_list tries the builders in turn and
 * relies on a null from those that do not own the kind. No state is kept between calls.
 */
#include "src/features/pick/pick_odds.h"

#include <array>

namespace ns_pick {

namespace {

using kind = pick_enum::index;
using rtype = ns_reward::reward_enum::type;
using column = std::array<float, 10>;  // levels 1..10

// Rows by star 1..5.
constexpr std::array<column, 5> SOLDIER_STAR = {{
    {0.4f, 0.38f, 0.36f, 0.34f, 0.32f, 0.3f, 0.28f, 0.26f, 0.24f, 0.22f},
    {0.32f, 0.31f, 0.3f, 0.29f, 0.28f, 0.27f, 0.26f, 0.25f, 0.24f, 0.23f},
    {0.2f, 0.22f, 0.24f, 0.26f, 0.28f, 0.3f, 0.32f, 0.34f, 0.36f, 0.38f},
    {0.07f, 0.075f, 0.08f, 0.085f, 0.09f, 0.095f, 0.1f, 0.105f, 0.11f, 0.115f},
    {0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.035f, 0.04f, 0.045f, 0.05f, 0.055f},
}};
// Rows by grade E..S.
constexpr std::array<column, 6> EQUIPMENT_GRADE = {{
    {0.6858f, 0.542f, 0.331f, 0.1056f, 0.072f, 0.0508f, 0.0441f, 0.0268f, 0.0011f, 0.0001f},
    {0.255f, 0.328f, 0.435f, 0.5584f, 0.45f, 0.312f, 0.21f, 0.18f, 0.042f, 0.005f},
    {0.054f, 0.112f, 0.184f, 0.235f, 0.285f, 0.4005f, 0.365f, 0.29f, 0.18f, 0.0949f},
    {0.005149f, 0.017197f, 0.047982f, 0.0959f, 0.18575f, 0.22618f, 0.365f, 0.482f, 0.7357f, 0.8285f},
    {0.00005f, 0.0008f, 0.002f, 0.005f, 0.007f, 0.0102f, 0.0154f, 0.0205f, 0.0402f, 0.07f},
    {0.000001f, 0.000003f, 0.000018f, 0.0001f, 0.00025f, 0.00032f, 0.0005f, 0.0007f, 0.001f, 0.0015f},
}};
// Stars 1..5.
constexpr std::array<float, 5> TROPHY_STAR = {0.4f, 0.32f, 0.2f, 0.07f, 0.01f};
// These shares are the widths of the bands in roll_equipment_star, so the two must change
// together: star 4 takes 0.1 up to 0.25, a width of 0.15.
constexpr std::array<float, 5> EQUIPMENT_STAR_SHARE = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f};

void add(prob_table& io_table, rtype in_type, int in_star, float in_prob) {
  // The negated range test also drops NaN, which fails both comparisons.
  if (!(in_prob > 0.0f && in_prob < 1.0f)) return;
  auto row = std::make_shared<pick_prob_data>(in_type, in_star, in_prob);
  if (row->is_valid()) io_table.push_back(std::move(row));
}

// The upper bound follows the column length, so a passing level minus 1 is an index inside the
// column.
bool is_level(int in_lv) { return in_lv >= 1 && in_lv <= static_cast<int>(column{}.size()); }

}  // namespace

std::shared_ptr<prob_table> make_soldier_prob_list(pick_enum::index in_kind, int in_lv) {
  if (!is_level(in_lv)) return nullptr;
  auto table = std::make_shared<prob_table>();
  switch (in_kind) {
    case kind::SOLDIER:
    case kind::SOLDIER_FREE:
      for (std::size_t s = 0; s < SOLDIER_STAR.size(); ++s) {
        // Row 0 is star 1, hence the plus 1: star 4 at level 3 reads SOLDIER_STAR[3][2], which is
        // 0.08.
        add(*table, rtype::SOLDIER, static_cast<int>(s) + 1, SOLDIER_STAR[s][static_cast<std::size_t>(in_lv - 1)]);
      }
      return table;
    // The level does not change these two weights, yet a level outside 1..10 has already returned
    // null above.
    case kind::SOLDIER_STAR_4:
      add(*table, rtype::SOLDIER, 4, 0.75f);
      add(*table, rtype::SOLDIER, 5, 0.25f);
      return table;
    default:
      return nullptr;
  }
}

std::shared_ptr<prob_table> make_equipment_prob_list(pick_enum::index in_kind, int in_lv) {
  if (!is_level(in_lv)) return nullptr;
  switch (in_kind) {
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_WEAPON_FREE:
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_ACC_FREE:
      break;
    default:
      return nullptr;
  }
  auto table = std::make_shared<prob_table>();
  for (std::size_t g = 0; g < EQUIPMENT_GRADE.size(); ++g) {
    // Grades count from 0, so the row index goes in unshifted, unlike the stars of the other two
    // builders.
    add(*table, rtype::EQUIPMENT, static_cast<int>(g), EQUIPMENT_GRADE[g][static_cast<std::size_t>(in_lv - 1)]);
  }
  return table;
}

std::shared_ptr<prob_table> make_trophy_prob_list(pick_enum::index in_kind) {
  if (in_kind != kind::TROPHY && in_kind != kind::TROPHY_FREE) return nullptr;
  auto table = std::make_shared<prob_table>();
  for (std::size_t s = 0; s < TROPHY_STAR.size(); ++s)
    add(*table, rtype::TROPHY, static_cast<int>(s) + 1, TROPHY_STAR[s]);
  return table;
}

std::shared_ptr<prob_table> make_prob_list(pick_enum::index in_kind, int in_lv) {
  // This check also covers trophies, whose own builder takes no level: TROPHY at level 0 gives
  // null here.
  if (!is_level(in_lv)) return nullptr;
  if (auto soldiers = make_soldier_prob_list(in_kind, in_lv)) return soldiers;
  if (auto equipment = make_equipment_prob_list(in_kind, in_lv)) return equipment;
  return make_trophy_prob_list(in_kind);
}

int roll_equipment_star(float in_r) {
  // The limits are running sums from the rarest star down, so the tests must stay in rising order.
  // The comparisons are strict: 0.1 itself falls through to star 4.
  if (in_r < 0.1f) return 5;
  if (in_r < 0.25f) return 4;
  if (in_r < 0.45f) return 3;
  if (in_r < 0.7f) return 2;
  return 1;
}

float get_prob_star(int in_star) {
  return in_star >= 1 && in_star <= 5 ? EQUIPMENT_STAR_SHARE[static_cast<std::size_t>(in_star - 1)] : 0.0f;
}

}  // namespace ns_pick
