#include "src/features/ranking/ranking_mgr.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_ranking {

ranking_mgr& ranking_mgr::instance() {
  static ranking_mgr mgr;
  return mgr;
}

std::string ranking_mgr::str_rank(int in_rank) const {
  const lang_mgr& l = lang_mgr::instance();
  switch (in_rank) {
    case 1:
      return l.get_text("RANK_1");
    case 2:
      return l.get_text("RANK_2");
    case 3:
      return l.get_text("RANK_3");
    default:
      break;
  }
  if (in_rank < 1) return std::string();
  return lang_mgr::fill_placeholder(l.get_text("RANK"), 0, util_mgr::instance().str_num(std::int64_t{in_rank}));
}

}  // namespace ns_ranking
