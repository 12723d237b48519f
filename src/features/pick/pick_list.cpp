/*
 * Rolls a draw in two stages: a probability table gives a star or grade, then a concrete item is
 * chosen within it. make_pick_list sends the kind to one of three family builders, which fill a
 * shared list and report failure by returning false. Soldiers and trophies choose from a per-draw
 * cache of candidates, while equipment looks up a row directly. Failures travel as -1 or null from
 * the small helpers up to the builder, and the partly filled list is then dropped along with its
 * log entries.
 */
#include "src/features/pick/pick_list.h"

#include <array>
#include <optional>

#include "src/features/equipment/local_data.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/pick_odds.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/services/net/game_connect_mgr.h"

namespace ns_pick {

namespace {

using kind = pick_enum::index;
using rtype = ns_reward::reward_enum::type;
using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

// Both the number of cache slots and the star given by the two STAR_5 kinds, which have no table
// to roll.
constexpr int STAR_MAX = 5;

// One of the candidates uniformly at random (upper bound excluded); -1 for none.
int pick_one(const std::vector<int>& in_candidates) {
  // Returns before touching the random source, so an empty star uses up no roll.
  if (in_candidates.empty()) return -1;
  // Both ends of the range can come up, hence the size minus one: three candidates give position
  // 0, 1 or 2.
  const auto at = game_random::instance().range_inclusive(0, static_cast<std::int64_t>(in_candidates.size()) - 1);
  return in_candidates[static_cast<std::size_t>(at)];
}

// The candidates of each star, read from the tables (and the trophy store) once per draw: the
// state they depend on does not change until the draw is granted.
class candidates {
 public:
  explicit candidates(rtype in_type) : type_(in_type) {}

  const std::vector<int>& of(int in_star) {
    static const std::vector<int> none;
    // A failed star roll arrives here as -1 and gets the empty list, which pick_one turns into -1
    // and reward_of into null. make_soldiers relies on this chain instead of testing the star.
    if (in_star < 1 || in_star > STAR_MAX) return none;
    auto& slot = stars_[static_cast<std::size_t>(in_star - 1)];
    // The optional tells a star not read yet from one read and found empty, so an empty star is
    // not read again for the next item. The returned reference lives as long as this object.
    if (!slot) slot = read(in_star);
    return *slot;
  }

 private:
  std::vector<int> read(int in_star) const {
    std::vector<int> out;
    if (type_ == rtype::SOLDIER) {
      if (auto rows = ns_unit::soldier::local_data::instance().get_pick_enable_data_list(in_star)) {
        for (const auto& row : *rows) out.push_back(row->index());
      }
    } else if (auto rows = ns_trophy::local_data::instance().get_pick_enable_data_list(in_star)) {
      const auto& store = ns_trophy::trophy_info_mgr_my::instance();
      for (const auto& row : *rows) {
        if (row && !store.is_lv_max(row->index)) out.push_back(row->index);
      }
    }
    return out;
  }

  rtype type_;
  std::array<std::optional<std::vector<int>>, STAR_MAX> stars_;
};

reward_ptr reward_of(rtype in_type, int in_index) {
  if (in_index < 0) return nullptr;
  return std::make_shared<ns_reward::reward_data>(in_type, in_index, 1);
}

// The number is whatever the table's entries carry in their star field: a star for soldiers and
// trophies, but a grade for equipment, where make_equipment casts it.
int star_of(const std::shared_ptr<prob_table>& in_table) {
  if (!in_table) return -1;
  const auto won = pick_mgr::instance().pick_prob_data(*in_table);
  return won ? won->star() : -1;
}

// A trophy of the star, else of the first star from 1 up that has one.
reward_ptr trophy_with_fallback(candidates& io_candidates, int in_star) {
  int index = pick_one(io_candidates.of(in_star));
  // A wanted star 4 with no candidates tries 1, 2, 3, 4, 5 in turn. Meeting the wanted star again
  // costs nothing, as its empty list is cached. The index stays -1 when all five are empty.
  for (int star = 1; index < 0 && star <= STAR_MAX; ++star) index = pick_one(io_candidates.of(star));
  return reward_of(rtype::TROPHY, index);
}

// Equipment: the type a kind draws, NONE for a kind of another family.
ns_equipment::equipment_enum::type equipment_type_of(kind in_kind) {
  switch (in_kind) {
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_WEAPON_FREE:
      return ns_equipment::equipment_enum::type::WEAPON;
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_ACC_FREE:
      return ns_equipment::equipment_enum::type::ACCESSORY;
    default:
      return ns_equipment::equipment_enum::type::NONE;
  }
}

bool make_soldiers(kind in_kind, int in_count, pick_list& io_list) {
  candidates pool(rtype::SOLDIER);
  // The star-5 key skips the star roll.
  std::shared_ptr<prob_table> table;
  if (in_kind != kind::SOLDIER_STAR_5) {
    // SOLDIER_STAR_4 has no track, so it rolls its table at level 1; the other two kinds use the
    // soldier track's current level. The table is built once and serves the whole draw.
    table = make_soldier_prob_list(in_kind, in_kind == kind::SOLDIER_STAR_4 ? PICK_LV_MIN : get_lv(in_kind));
    if (!table) return false;
  }
  for (int i = 0; i < in_count; ++i) {
    const int star = table ? star_of(table) : STAR_MAX;
    reward_ptr item = reward_of(rtype::SOLDIER, pick_one(pool.of(star)));
    if (!item) return false;
    io_list.rewards.push_back(std::move(item));
  }
  return true;
}

bool make_equipment(kind in_kind, int in_count, pick_list& io_list) {
  using grade = ns_equipment::equipment_enum::grade;
  const auto type = equipment_type_of(in_kind);
  const auto table = make_equipment_prob_list(in_kind, get_lv(in_kind));
  if (type == ns_equipment::equipment_enum::type::NONE || !table) return false;
  const auto& rows = ns_equipment::local_data::instance();
  for (int i = 0; i < in_count; ++i) {
    // The table decides the grade here, and the star comes from a second, separate roll below. The
    // negative check must precede the cast, since -1 stands for a failed roll and not for a grade.
    const int drawn = star_of(table);
    if (drawn < 0) return false;
    const int star = roll_equipment_star(game_random::instance().value01());
    const auto row = rows.get_data_using_star(type, static_cast<grade>(drawn), star);
    if (!row) return false;
    // Logged under the drawn kind, so a free weapon draw is reported as EQUIPMENT_WEAPON_FREE and
    // not as its paid twin.
    if (row->grade == grade::A || row->grade == grade::S) io_list.logs.push_back({in_kind, row->index});
    io_list.rewards.push_back(reward_of(rtype::EQUIPMENT, row->index));
  }
  return true;
}

bool make_trophies(kind in_kind, int in_count, pick_list& io_list) {
  candidates pool(rtype::TROPHY);
  std::shared_ptr<prob_table> table;
  if (in_kind != kind::TROPHY_STAR_5) {
    table = make_trophy_prob_list(in_kind);
    if (!table) return false;
  }
  for (int i = 0; i < in_count; ++i) {
    const int star = table ? star_of(table) : STAR_MAX;
    // Needed because of the fallback: without it a failed roll of -1 would search from star 1 and
    // still hand out a trophy.
    if (star < 0) return false;
    reward_ptr item = trophy_with_fallback(pool, star);
    if (!item) return false;
    io_list.rewards.push_back(std::move(item));
  }
  return true;
}

}  // namespace

std::shared_ptr<pick_list> make_pick_list(pick_enum::index in_kind, int in_count) {
  if (in_count <= 0) return nullptr;
  auto out = std::make_shared<pick_list>();
  out->rewards.reserve(static_cast<std::size_t>(in_count));
  bool made = false;
  switch (in_kind) {
    case kind::SOLDIER:
    case kind::SOLDIER_STAR_5:
    case kind::SOLDIER_STAR_4:
    case kind::SOLDIER_FREE:
      made = make_soldiers(in_kind, in_count, *out);
      break;
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_WEAPON_FREE:
    case kind::EQUIPMENT_ACC_FREE:
      made = make_equipment(in_kind, in_count, *out);
      break;
    case kind::TROPHY:
    case kind::TROPHY_STAR_5:
    case kind::TROPHY_FREE:
      made = make_trophies(in_kind, in_count, *out);
      break;
    default:
      break;
  }
  // The builders append as they go, so on failure the list may hold some items; returning null
  // keeps a caller from granting part of a draw.
  return made ? out : nullptr;
}

int send_pick_logs(const pick_list& in_list) {
  int sent = 0;
  for (const pick_log_entry& entry : in_list.logs) {
    // An entry that is not sent is left out of the count, and the loop goes on with the next one.
    if (game_connect_mgr::instance().pick_log(static_cast<int>(entry.kind), entry.equipment_index)) ++sent;
  }
  return sent;
}

}  // namespace ns_pick
