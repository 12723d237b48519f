// ns_buff_bless::buff_bless_mgr: the blessings' facade. So far it names them; the gold blessing's
// time, its server request and its team-wide bonus come with the blessing itself. Plain
// process-wide manager, main thread only.
#pragma once

#include <string>

#include "src/features/buff_bless/buff_bless_enum.h"

namespace ns_buff_bless {

class buff_bless_mgr {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_mgr";

  static buff_bless_mgr& instance();

  // The text of "BUFF_BLESS_GOLDY" for GOLDY; "" for any other index.
  std::string str_name(buff_bless_enum::index in_index) const;

 private:
  buff_bless_mgr() = default;
};

}  // namespace ns_buff_bless
