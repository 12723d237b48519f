/*
 * Relays ranking answers to the events' listeners and turns a rank number into its text or its
 * crown. Both lookups single out ranks 1 to 3 and part ways elsewhere: the text goes on with the
 * plain number, while the crown stops at null. The pointers given to the dispatch calls are handed
 * on as they came, with no copy made here.
 */
#include "src/features/ranking/ranking_mgr.h"

#include "src/framework/core/util_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/framework/loader/sprite_name_common.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_ranking {

ranking_mgr& ranking_mgr::instance() {
  static ranking_mgr mgr;
  return mgr;
}

void ranking_mgr::init() {
  event_ranking_refresh.clear();
  event_my_record_refresh.clear();
}

bool ranking_mgr::dispatch_ranking_refresh(const std::vector<ranking_data_stage>* in_list) const {
  if (!in_list || in_list->empty() || event_ranking_refresh.empty()) return false;
  return event_ranking_refresh.raise(in_list);
}

bool ranking_mgr::dispatch_my_record_refresh(const ranking_data_stage* in_record) const {
  if (!in_record || event_my_record_refresh.empty()) return false;
  return event_my_record_refresh.raise(in_record);
}

bool ranking_mgr::show_manage(manage::manage_type in_type) const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::RANKING_MANAGE,
                                              ns_popup::popup::with(manage::manage_params{in_type}));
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
  // Reached from rank 4 up: rank 12 puts str_num(12) into placeholder 0 of the RANK text.
  return lang_mgr::fill_placeholder(l.get_text("RANK"), 0, util_mgr::instance().str_num(std::int64_t{in_rank}));
}

engine::sprites::sprite_ptr ranking_mgr::get_crown_sprite(int in_rank) const {
  const char* name = nullptr;
  switch (in_rank) {
    case 1:
      name = sprite_name_common::CROWN_1;
      break;
    case 2:
      name = sprite_name_common::CROWN_2;
      break;
    case 3:
      name = sprite_name_common::CROWN_3;
      break;
    default:
      // Null is an ordinary answer that callers have to handle; my_record::set_info, for one,
      // hides its crown image on it.
      return nullptr;
  }
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, name);
}

}  // namespace ns_ranking
