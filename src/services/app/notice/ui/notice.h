// ns_notice::notice: the toast (popup NOTICE). Parameters: 0 text (string), 1 text colour
// (engine::color), 2 duration in seconds (float), 3 background shown (bool).
#pragma once

#include "src/services/app/notice/ui/notice_abstract.h"

namespace ns_notice {

class notice : public notice_abstract {
 public:
  static constexpr const char* TAG = "ns_notice.notice";

  // False for a null list or fewer than 4 entries (nothing changes).
  bool set_info(const obj_list& in_obj_list) override;
};

}  // namespace ns_notice
