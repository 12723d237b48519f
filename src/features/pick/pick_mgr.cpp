/*
 * Answers what a draw costs and yields, opens the gacha popups and picks weighted outcomes, while
 * starting a draw is passed on to util_pick. Price and item count both rest on two lookups: the
 * PAID table for the star-stone count types and the kind's pick key for FREE. get_cost takes its
 * key amount from get_pick_count, so the keys charged and the items drawn stay equal. The weighted
 * pick is a walk over cumulative bounds and is what pick_list uses for its star and grade rolls.
 */
#include "src/features/pick/pick_mgr.h"

#include <algorithm>

#include "src/features/pick/converter_pick_index_key_mgr.h"
#include "src/features/pick/local_data.h"
#include "src/features/pick/pick_popup_params.h"
#include "src/features/pick/util_pick.h"
#include "src/framework/core/game_random.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/session.h"

namespace ns_pick {

namespace {

using kind = pick_enum::index;
using count_type = pick_enum::count_type;

// Accepts 0 to 10; NONE and END are markers, not kinds.
bool is_kind(kind in_index) {
  const int v = static_cast<int>(in_index);
  return v >= 0 && v < static_cast<int>(kind::END);
}

ns_pick_key::pick_key_enum::index key_of(kind in_index) {
  return converter_pick_index_key_mgr::instance().get_pick_key_index(in_index);
}

// The paid count types: the items a draw yields (ten per cent extra on the bulk draws) and the
// multiple of the one-item price it costs.
struct paid_row {
  count_type type;
  int items;
  int price_units;
};
// Items and price differ on purpose of the bonus: COUNT_10 yields 11 items for 10 units, so 1000
// star stones at 100 each. FREE has no row, so paid_of answers null for it.
constexpr paid_row PAID[] = {
    {count_type::COUNT_1, 1, 1},
    {count_type::COUNT_10, 11, 10},
    {count_type::COUNT_50, 55, 50},
    {count_type::COUNT_100, 110, 100},
};

const paid_row* paid_of(count_type in_count_type) {
  for (const paid_row& row : PAID) {
    if (row.type == in_count_type) return &row;
  }
  return nullptr;
}

}  // namespace

pick_mgr& pick_mgr::instance() {
  static pick_mgr mgr;
  return mgr;
}

void pick_mgr::set_pick_ing(bool in_value) {
  // The veil call follows every write, even one that repeats the current value, so each caller
  // that sets true needs a matching false on all its exits.
  is_pick_ing_ = in_value;
  auto& session = ns_network::session::instance();
  if (in_value) {
    session.show_loading();
  } else {
    session.hide_loading();
  }
}

bool pick_mgr::do_pick(pick_enum::index in_index, pick_enum::count_type in_count_type) const {
  return util_pick::do_pick(in_index, in_count_type);
}

bool pick_mgr::do_pick_after_ad(pick_enum::index in_index, int in_count) const {
  return util_pick::draw_after_ad(in_index, in_count) == util_pick::result::OK;
}

pick_mgr::reward_ptr pick_mgr::get_cost(pick_enum::index in_index, pick_enum::count_type in_count_type) const {
  if (!is_kind(in_index)) return nullptr;
  const auto key = key_of(in_index);
  // The key decides first: a kind with a key has no star-stone price, and the paid count types get
  // null for it.
  if (key != ns_pick_key::pick_key_enum::index::NONE) {
    if (in_count_type != count_type::FREE) return nullptr;
    const int count = get_pick_count(in_index, in_count_type);
    // Covers both no keys held and no key at all, so a caller receives null instead of a price of
    // zero.
    if (count <= 0) return nullptr;
    return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::PICK_KEY, static_cast<int>(key),
                                                    count);
  }
  int per_item = 0;
  switch (in_index) {
    case kind::SOLDIER:
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC:
      per_item = COST_STAR_STONE_NORMAL;
      break;
    case kind::TROPHY:
      per_item = COST_STAR_STONE_TROPHY;
      break;
    default:
      return nullptr;
  }
  const paid_row* paid = paid_of(in_count_type);
  if (!paid) return nullptr;
  // The product is formed in 64 bits. A COUNT_50 trophy draw costs 300 * 50 = 15000 star stones
  // and yields 55 items.
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS,
                                                  static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE),
                                                  static_cast<std::int64_t>(per_item) * paid->price_units);
}

int pick_mgr::get_pick_count(pick_enum::index in_index, pick_enum::count_type in_count_type) const {
  // The kind is not looked at for paid types, so COUNT_10 answers 11 for any kind; whether that
  // kind can be bought this way is for get_cost to tell.
  if (in_count_type != count_type::FREE) {
    const paid_row* paid = paid_of(in_count_type);
    return paid ? paid->items : -1;
  }
  const auto key = key_of(in_index);
  if (key == ns_pick_key::pick_key_enum::index::NONE) return -1;
  const std::int64_t held =
      ns_goods::goods_mgr::instance().get_value(ns_reward::reward_enum::type::PICK_KEY, static_cast<int>(key));
  if (held <= 0) return 0;
  // The minimum is taken in 64 bits before narrowing, so a huge key balance cannot overflow the
  // int: 250 held keys give 100, 7 give 7.
  return static_cast<int>(std::min<std::int64_t>(held, FREE_MAX_COUNT));
}

std::shared_ptr<pick_data> pick_mgr::get_data(pick_enum::index in_index) const {
  return local_data::instance().get_data(in_index);
}

std::string pick_mgr::str_name(pick_enum::index in_index) const {
  const auto row = get_data(in_index);
  return row ? row->name : std::string();
}

// Kinds of one family share a chest, so the free and fixed-star variants look like the ordinary
// draw. A new kind must be added to a case or it gets the empty path.
std::string pick_mgr::get_chest_path(pick_enum::index in_index) const {
  const char* chest = nullptr;
  switch (in_index) {
    case kind::SOLDIER:
    case kind::SOLDIER_STAR_5:
    case kind::SOLDIER_STAR_4:
    case kind::SOLDIER_FREE:
      chest = "slime_chest";
      break;
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_WEAPON_FREE:
      chest = "mogle_chest";
      break;
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_ACC_FREE:
      chest = "melisa_chest";
      break;
    case kind::TROPHY:
    case kind::TROPHY_STAR_5:
    case kind::TROPHY_FREE:
      chest = "miguel_chest";
      break;
    default:
      return std::string();
  }
  return std::string("prefab/chest/") + chest;
}

bool pick_mgr::show_result(pick_enum::index in_index, const reward_list& in_rewards) const {
  if (in_index == kind::NONE || in_rewards.empty()) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PICK_RESULT,
                                              ns_popup::popup::with(result_params{in_index, in_rewards}));
}

bool pick_mgr::show_prob(pick_enum::index in_index) const {
  if (in_index == kind::NONE) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PICK_PROB,
                                              ns_popup::popup::with(kind_params{in_index}));
}

bool pick_mgr::show_pick_ad(pick_enum::index in_index) const {
  if (in_index == kind::NONE) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PICK_AD,
                                              ns_popup::popup::with(kind_params{in_index}));
}

pick_mgr::prob_ptr pick_mgr::pick_prob_data(const prob_list& in_list) const {
  // Rolls once and leaves the choice to the overload, which gives the same entry for the same list
  // and number.
  return pick_prob_data(in_list, game_random::instance().value01());
}

pick_mgr::prob_ptr pick_mgr::pick_prob_data(const prob_list& in_list, float in_r) const {
  prob_ptr last;
  float sum = 0.0f;
  for (const auto& entry : in_list) {
    // Skipped before the bounds are touched, so a null or invalid entry leaves no gap between its
    // neighbours.
    if (!entry || !entry->is_valid()) continue;
    const float low = sum;
    sum += entry->prob();
    // With weights 0.5, 0.25 and 0.25, a roll of 0.5 goes to the first entry, 0.6 to the second
    // and 0.9 to the third. The list order therefore settles who gets a shared bound.
    if (in_r >= low && in_r <= sum) return entry;
    last = entry;
  }
  // Reached when the roll lies above the final sum: weights 0.5 and 0.25 with a roll of 0.9 give
  // the second entry, which in effect takes the missing 0.25 as well.
  return last;
}

}  // namespace ns_pick
