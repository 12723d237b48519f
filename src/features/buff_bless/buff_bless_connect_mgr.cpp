#include "src/features/buff_bless/buff_bless_connect_mgr.h"

#include <string>

#include "src/battle/stage/stage_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/net/http_connect_best.h"
#include "src/net/session.h"

namespace ns_buff_bless {

buff_bless_connect_mgr& buff_bless_connect_mgr::instance() {
  static buff_bless_connect_mgr mgr;
  return mgr;
}

bool buff_bless_connect_mgr::buff_goldy_refresh(bool, int in_add_hour, bool) {
  if (!ns_stage::stage_mgr::instance().is_clear_already(1, 1, 10)) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("uid", uid);
  fields.add_item("hour", std::to_string(in_add_hour));
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  const bool is_query = in_add_hour < 1;
  auto* client = lib_network::http_connect_best::instance();
  return client && client->send(BUFF_GOLDY_REFRESH, &fields, nullptr, is_query, false, is_query);
}

}  // namespace ns_buff_bless
