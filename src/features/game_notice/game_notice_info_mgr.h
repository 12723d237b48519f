// ns_game_notice::game_notice_info_mgr: the notices the server handed out last, keyed by their
// place in its answer (0, 1, 2 ...). Replaced whole by each successful answer; lives for the
// process. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/game_notice/game_notice_info.h"

namespace ns_game_notice {

class game_notice_info_mgr {
 public:
  static constexpr const char* TAG = "ns_game_notice.game_notice_info_mgr";

  static game_notice_info_mgr& instance();

  // Appended under the next key; the fields are taken as they are.
  bool add_item(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng, std::string in_desc_eng,
                std::string in_url_pc, std::string in_url_mobile);
  // Null for a negative or absent key.
  std::shared_ptr<const game_notice_info> get_item(int in_index) const;
  std::vector<int> index_list() const;
  bool is_empty() const { return items_.empty(); }
  int count() const { return static_cast<int>(items_.size()); }
  bool reset();
  void init() { items_.clear(); }

 private:
  game_notice_info_mgr() = default;
  std::vector<std::shared_ptr<const game_notice_info>> items_;
};

}  // namespace ns_game_notice
