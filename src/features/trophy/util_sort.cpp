/*
 * Orders trophy rows for one side by a chain of keys. make_list gathers the table's row pointers
 * into a new list and passes it to sort, where the first key that tells two rows apart decides.
 * Level and cards are not in the row, so get_lv and get_card look up the side's owned record
 * during the comparisons.
 */
#include "src/features/trophy/util_sort.h"

#include <algorithm>
#include <array>

#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"

namespace ns_trophy {

namespace {

enum class key { HAVE, STAR, LV, CARD };

// Negative: left first; positive: right first; 0: equal.
int compare(key in_key, const util_sort::row_ptr& a, const util_sort::row_ptr& b, util_sort::team_type in_team) {
  // Levels 7 and 3 give -1, so the 7 comes first; for flags, true comes before false.
  const auto descending = [](auto l, auto r) { return l > r ? -1 : (l < r ? 1 : 0); };
  switch (in_key) {
    // get_lv gives -1 for a trophy not owned, so level 0 still counts as owned.
    case key::HAVE: return descending(util_sort::get_lv(a, in_team) >= 0, util_sort::get_lv(b, in_team) >= 0);
    case key::STAR: return descending(a->star, b->star);
    case key::LV: return descending(util_sort::get_lv(a, in_team), util_sort::get_lv(b, in_team));
    case key::CARD: return descending(util_sort::get_card(a, in_team), util_sort::get_card(b, in_team));
  }
  return 0;
}

}  // namespace

std::shared_ptr<util_sort::row_list> util_sort::make_list(sort_type in_sort_type) {
  const local_data& table = local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys || keys->empty()) return nullptr;
  auto out = std::make_shared<row_list>();
  for (int k : *keys) out->push_back(table.get_data_using_index(k));
  sort(*out, in_sort_type, team_type::MY_TEAM);
  return out;
}

void util_sort::sort(row_list& in_list, sort_type in_sort_type, team_type in_team) {
  std::array<key, 4> chain{};
  switch (in_sort_type) {
    case sort_type::HAVE: chain = {key::HAVE, key::STAR, key::LV, key::CARD}; break;
    case sort_type::STAR: chain = {key::STAR, key::HAVE, key::LV, key::CARD}; break;
    case sort_type::LV: chain = {key::LV, key::HAVE, key::STAR, key::CARD}; break;
    case sort_type::CARD: chain = {key::CARD, key::HAVE, key::STAR, key::LV}; break;
    // Returns before sorting, as the chain has no order to apply.
    default: return;
  }
  std::stable_sort(in_list.begin(), in_list.end(), [&](const row_ptr& a, const row_ptr& b) {
    // Two nulls compare as equal, which keeps the strict ordering std::stable_sort requires, and
    // no null row reaches the comparisons below.
    if (!a || !b) return !a && b;
    for (key k : chain) {
      if (const int c = compare(k, a, b, in_team); c != 0) return c < 0;
    }
    return a->index < b->index;
  });
}

int util_sort::get_lv(const row_ptr& in_row, team_type in_team) {
  const auto owned = in_row ? trophy_info_mgr::get_item(in_team, in_row->index) : nullptr;
  return owned ? owned->lv() : -1;
}

std::int64_t util_sort::get_card(const row_ptr& in_row, team_type in_team) {
  const auto owned = in_row ? trophy_info_mgr::get_item(in_team, in_row->index) : nullptr;
  return owned ? owned->count() : -1;
}

}  // namespace ns_trophy
