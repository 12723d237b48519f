// ns_pick::pick_mgr: the gacha's facade. The shop's pick tab, the result popup and the advert
// reward start draws here; it prices a draw, counts its items, opens the gacha popups and holds
// the drawing flag (which shows the session's loading veil) and the gacha's events. The draw
// itself is util_pick's, the draw list pick_list's; the weighted draw here is shared by every
// feature that rolls a weighted outcome. Plain process-wide manager, main thread only; draws from
// the game's one random source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/pick/pick_data.h"
#include "src/features/pick/pick_enum.h"
#include "src/features/pick/pick_prob_data.h"
#include "src/framework/core/event.h"
#include "src/model/player/reward_data.h"

namespace ns_pick {

class pick_mgr {
 public:
  static constexpr const char* TAG = "ns_pick.pick_mgr";
  // Star stones of one item of each count type, by kind family.
  static constexpr int COST_STAR_STONE_NORMAL = 100;
  static constexpr int COST_STAR_STONE_TROPHY = 300;
  // The most keys one key draw spends.
  static constexpr int FREE_MAX_COUNT = 100;
  using prob_ptr = std::shared_ptr<ns_pick::pick_prob_data>;
  using prob_list = std::vector<prob_ptr>;
  using reward_ptr = std::shared_ptr<ns_reward::reward_data>;
  using reward_list = std::vector<reward_ptr>;

  static pick_mgr& instance();

  // A draw is under way (from its start until its end, and while the pick tab waits before
  // starting one). Writing it shows (true) or hides (false) the loading veil.
  bool is_pick_ing() const { return is_pick_ing_; }
  void set_pick_ing(bool in_value);

  // Starts a paid draw (util_pick::do_pick): the answer of the exception check's sending.
  bool do_pick(pick_enum::index in_index, pick_enum::count_type in_count_type) const;
  // A draw of in_count items with no price, granted by an advert reward; false for a kind with
  // a pick key, no kind or no count (nothing set) and for a draw that failed.
  bool do_pick_after_ad(pick_enum::index in_index, int in_count) const;

  // The price of a draw: star stones for the star-stone kinds (COUNT_1 .. COUNT_100), the kind's
  // pick keys (as many as the FREE draw yields) for a key kind with FREE; null for no price.
  reward_ptr get_cost(pick_enum::index in_index, pick_enum::count_type in_count_type) const;
  // Items a draw yields: 1, 11, 55, 110; FREE: the held keys clamped to 1..100, 0 when none
  // are held, -1 for a kind without a key; -1 for any other count type.
  int get_pick_count(pick_enum::index in_index, pick_enum::count_type in_count_type) const;

  // The kind's "data/pick" row, or null; its name ("" without a row).
  std::shared_ptr<pick_data> get_data(pick_enum::index in_index) const;
  std::string str_name(pick_enum::index in_index) const;
  // The chest template "prefab/chest/..." of the kind; "" outside the kinds.
  std::string get_chest_path(pick_enum::index in_index) const;

  // PICK_RESULT with the kind and the rewards (an open one is filled again); false for no kind
  // or no rewards.
  bool show_result(pick_enum::index in_index, const reward_list& in_rewards) const;
  // PICK_PROB and PICK_AD with the kind; false for no kind.
  bool show_prob(pick_enum::index in_index) const;
  bool show_pick_ad(pick_enum::index in_index) const;

  // A draw ended well (the kind); false when nobody listens.
  ns_custom::event<void(pick_enum::index)> event_pick_complete;
  bool dispatch_pick_complete(pick_enum::index in_index) const { return event_pick_complete.raise(in_index); }
  // The advert counters were read again from the server; the advert offers re-read them.
  ns_custom::event<void()> event_ad_refresh;
  // False when nobody listens.
  bool dispatch_ad_refresh() const { return event_ad_refresh.raise(); }

  // One draw of r uniform in [0, 1] over the list's valid entries (see the overload).
  prob_ptr pick_prob_data(const prob_list& in_list) const;
  // The valid entries are walked in list order with a running single-precision sum; an entry
  // covers [sum before, sum after], both ends included, and the first that covers r wins. A draw
  // past the last bound (weights summing below 1 by a float's rounding, or by design) goes to the
  // last valid entry, so every draw picks something. Null only for a list without valid entries.
  prob_ptr pick_prob_data(const prob_list& in_list, float in_r) const;

  // Back to a new instance's state (no draw under way, the veil left alone).
  void init() { is_pick_ing_ = false; }

 private:
  pick_mgr() = default;

  bool is_pick_ing_ = false;
};

}  // namespace ns_pick
