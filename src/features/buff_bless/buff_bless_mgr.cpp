#include "src/features/buff_bless/buff_bless_mgr.h"

#include "src/core/game/lang_mgr.h"

namespace ns_buff_bless {

buff_bless_mgr& buff_bless_mgr::instance() {
  static buff_bless_mgr mgr;
  return mgr;
}

std::string buff_bless_mgr::str_name(buff_bless_enum::index in_index) const {
  if (in_index != buff_bless_enum::index::GOLDY) return std::string();
  return lang_mgr::instance().get_text("BUFF_BLESS_GOLDY");
}

}  // namespace ns_buff_bless
