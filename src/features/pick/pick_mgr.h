// ns_pick::pick_mgr: the gacha's weighted draw, shared by every feature that rolls a weighted
// outcome. Plain process-wide manager, main thread only; draws from the game's one random source.
// least form: only the weighted draw (the gacha kinds, keys and levels come with the gacha).
#pragma once

#include <memory>
#include <vector>

#include "src/features/pick/pick_prob_data.h"
#include "src/framework/core/event.h"

namespace ns_pick {

class pick_mgr {
 public:
  static constexpr const char* TAG = "ns_pick.pick_mgr";
  using prob_ptr = std::shared_ptr<ns_pick::pick_prob_data>;
  using prob_list = std::vector<prob_ptr>;

  static pick_mgr& instance();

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

 private:
  pick_mgr() = default;
};

}  // namespace ns_pick
