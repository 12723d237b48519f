/*
 * Turns two hub events into changes of the play record and the wallet. One hook names each event
 * with its handler, and in_add is passed on to both subscriptions, so the two stay paired.
 */
#include "src/model/player/player_listener.h"

#include <cstdint>

#include "src/model/player/goods_enum.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/util_user_account.h"

namespace ns_user {

void player_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_play_second, this, &player_listener::onPlaySecond);
  ns_custom::subscribe(in_add, hub.event_nickname_change_succ, this, &player_listener::onNicknameChangeSucc);
}

void player_listener::onPlaySecond() {
  ns_record::record_info_mgr& record = ns_record::record_info_mgr::instance();
  // The setter stores an absolute value, hence the read first. It also asks for a delayed save and
  // raises the record refresh, so both happen on every tick.
  record.set_play_time(record.play_time() + 1);
}

void player_listener::onNicknameChangeSucc() {
  user_info_mgr::instance().sub_goods(ns_goods::goods_enum::goods_type::STAR_STONE,
                                      std::int64_t{ns_network::util_user_account::NICKNAME_CHANGE_PRICE}, true, false,
                                      "nickname_change");
}

}  // namespace ns_user
