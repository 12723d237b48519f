/*
 * Keeps the notices in a vector in the order they were added, so a key is simply a position, and a
 * refill has to call reset before the first add_item.
 */
#include "src/features/game_notice/game_notice_info_mgr.h"

namespace ns_game_notice {

game_notice_info_mgr& game_notice_info_mgr::instance() {
  static game_notice_info_mgr mgr;
  return mgr;
}

bool game_notice_info_mgr::add_item(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng,
                                    std::string in_desc_eng, std::string in_url_pc, std::string in_url_mobile) {
  // Stored as shared and const: a caller still holding a notice from get_item can go on reading it
  // after reset.
  items_.push_back(std::make_shared<const game_notice_info>(std::move(in_title_kr), std::move(in_desc_kr),
                                                            std::move(in_title_eng), std::move(in_desc_eng),
                                                            std::move(in_url_pc), std::move(in_url_mobile)));
  return true;
}

std::shared_ptr<const game_notice_info> game_notice_info_mgr::get_item(int in_index) const {
  // With three notices, 0 to 2 are found, while -1 and 3 give null.
  if (in_index < 0 || in_index >= count()) return nullptr;
  return items_[static_cast<std::size_t>(in_index)];
}

std::vector<int> game_notice_info_mgr::index_list() const {
  std::vector<int> out;
  for (int i = 0; i < count(); ++i) out.push_back(i);
  return out;
}

bool game_notice_info_mgr::reset() {
  items_.clear();
  return true;
}

}  // namespace ns_game_notice
