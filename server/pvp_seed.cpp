/*
 * Turns the table of opponent accounts built into the program into a list of pvp_requests::seed,
 * which owns its strings.
 */
#include "server/pvp_seed.h"

#include <algorithm>
#include <iterator>

namespace tw_server {

namespace {

struct seed_text {
  const char* uid;
  const char* nickname;
  const char* save;
};

// uid, nickname, save blob.
constexpr seed_text SEEDS[] = {
#include "server/pvp_seed_saves.inc"
};

}  // namespace

int pvp_seed_count() { return static_cast<int>(std::size(SEEDS)); }

std::vector<pvp_requests::seed> pvp_seeds(int in_count) {
  std::vector<pvp_requests::seed> out;
  // A negative count gives none, and one past the table gives all of it.
  const int n = std::clamp(in_count, 0, pvp_seed_count());
  for (int i = 0; i < n; ++i) out.push_back({SEEDS[i].uid, SEEDS[i].nickname, SEEDS[i].save});
  return out;
}

}  // namespace tw_server
