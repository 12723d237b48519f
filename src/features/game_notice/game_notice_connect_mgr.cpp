/*
 * Fetches the server's notices and refills game_notice_info_mgr with them. notice_get sends the
 * request with a callback that goes back through instance() to onNoticeGetAns, which checks the
 * result, swaps the stored rows and tells the listeners last, so they read the new ones.
 */
#include "src/features/game_notice/game_notice_connect_mgr.h"

#include "src/features/game_notice/game_notice_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/services/net/http_connect_best.h"

namespace ns_game_notice {

game_notice_connect_mgr& game_notice_connect_mgr::instance() {
  static game_notice_connect_mgr mgr;
  return mgr;
}

bool game_notice_connect_mgr::notice_get() {
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  const lib_network::data_list fields;
  return client->send(
      NOTICE_GET, &fields, [](const std::vector<std::string>* in_items) { instance().onNoticeGetAns(in_items); },
      false, false, false);
}

void game_notice_connect_mgr::onNoticeGetAns(const std::vector<std::string>* in_items) {
  // Item 1 is the result; one that cannot be read counts as -1 and fails here, ahead of the reset.
  if (!in_items || util_mgr::instance().convert_to_int(*in_items, 1, -1) != 1) return;
  game_notice_info_mgr& store = game_notice_info_mgr::instance();
  store.reset();
  int index = 1;
  const auto rows = util_network::instance().retrive_packet(in_items, ROW, index);
  int added = 0;
  if (rows) {
    for (const auto& r : *rows) {
      // The size test also keeps r[0] to r[5] in range.
      if (static_cast<int>(r.size()) != ROW) continue;
      store.add_item(r[0], r[1], r[2], r[3], r[4], r[5]);
      ++added;
    }
  }
  if (added > 0) event_notice_refresh.raise();
}

}  // namespace ns_game_notice
