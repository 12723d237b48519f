// ns_pick draw lists: n concrete rewards of a gacha kind, each rolled by the kind's table at the
// level its track stands at before the draw (the counters grow only once the draw is granted, so
// every item of one draw uses the same level). Soldiers: a star, then a pick-enabled soldier of
// that star. Equipment: a grade, a star roll, then the first row of that type, grade and star.
// Trophies: a star, then a pick-enabled trophy of that star not at its maximum level in the store
// as it stood before the draw, trying the other stars from 1 up when a star has none. Nothing
// here changes the player's state: the grade A and S equipment the list holds are kept as reports
// for the server, which the draw sends once the list was granted. Free functions, main thread.
#pragma once

#include <memory>
#include <vector>

#include "src/features/pick/pick_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_pick {

// One grade A or S equipment item drawn: sent as "pick_log_req" {type = kind, index}.
struct pick_log_entry {
  pick_enum::index kind = pick_enum::index::NONE;
  int equipment_index = -1;
};

struct pick_list {
  std::vector<std::shared_ptr<ns_reward::reward_data>> rewards;
  std::vector<pick_log_entry> logs;
};

// The list of in_count items of the kind; null for no kind, a count below 1, a kind past the
// last or any item that cannot be drawn (no candidate left), so a list is whole or nothing.
std::shared_ptr<pick_list> make_pick_list(pick_enum::index in_kind, int in_count);

// Sends the list's reports ("pick_log_req", skipped without a uid); the number sent.
int send_pick_logs(const pick_list& in_list);

}  // namespace ns_pick
