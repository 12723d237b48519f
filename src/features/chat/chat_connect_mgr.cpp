/*
 * Builds the chat's requests from text fields and turns the text items of each answer into events,
 * a ban check or a follow-up request. An answer always comes back to a member function of the
 * singleton, and item 1 of it must read as 1 before anything else in it is used. A read starts a
 * chain: its rows are parsed, poll rows go to the ticker, and the senders without a rank tag are
 * then asked for in a second request. Nothing about a request is remembered here, so what an
 * answer needs to know about its request has to be echoed in it.
 */
#include "src/features/chat/chat_connect_mgr.h"

#include <algorithm>

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/services/net/session.h"

namespace ns_chat {

namespace {

using items = std::vector<std::string>;

// Shared by the two connection classes, which is why the client type is a template parameter. The
// callback captures only the member pointer and looks the manager up when the answer arrives.
// False when the client does not exist; otherwise the client's own answer is passed on.
template <class Client>
bool send(Client* in_client, const char* in_name, const lib_network::data_list& in_fields,
          void (chat_connect_mgr::*in_answer)(const items*)) {
  if (!in_client) return false;
  return in_client->send(
      in_name, &in_fields, [in_answer](const items* in_items) { (chat_connect_mgr::instance().*in_answer)(in_items); },
      true, false, false);
}

bool send_redis(const char* in_name, const lib_network::data_list& in_fields,
                void (chat_connect_mgr::*in_answer)(const items*)) {
  return send(lib_network::http_connect_best_redis::instance(), in_name, in_fields, in_answer);
}

std::string lang_text() { return std::to_string(static_cast<int>(game_info_mgr::instance().lang_type())); }

// A null answer and an answer without a readable item 1 both give -1, so callers need one
// comparison with 1 to cover every failure.
int result_of(const items* in_items) { return in_items ? util_mgr::instance().convert_to_int(*in_items, 1, -1) : -1; }

}  // namespace

// Items 1, 2 and 3 carry the result, channel and add_type. For example "1", "0", "2" there reads
// as success, NORMAL, BRIEF. A missing add_type becomes NONE, but a missing channel becomes -1,
// which is no named chat_enum::type, so code that switches on it must expect other values.
chat_connect_mgr::get_msg_answer chat_connect_mgr::get_msg_answer::parse(const items& in_items) {
  const util_mgr& u = util_mgr::instance();
  get_msg_answer a;
  a.result = u.convert_to_int(in_items, 1, -1);
  a.type = static_cast<chat_enum::type>(u.convert_to_int(in_items, 2, -1));
  a.add_type = static_cast<chat_enum::add_type>(u.convert_to_int(in_items, 3, -1));
  return a;
}

chat_connect_mgr::block_get_answer chat_connect_mgr::block_get_answer::parse(const items& in_items) {
  const util_mgr& u = util_mgr::instance();
  return block_get_answer{u.convert_to_int(in_items, 1, -1), u.convert_to_int(in_items, 2, -1)};
}

chat_connect_mgr& chat_connect_mgr::instance() {
  static chat_connect_mgr mgr;
  return mgr;
}

bool chat_connect_mgr::add_msg(chat_enum::type in_type, const std::string& in_msg) {
  if (in_msg.empty()) return false;
  // Comes after the empty check, so pressing send on an empty text does not open the ban popup.
  if (chat_block_info_mgr::instance().check_block_me()) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  const game_info_mgr& info = game_info_mgr::instance();
  using scene = ns_scene::scene_enum::index;
  // Level, armor and badge are read at the moment of sending and travel with the message, so it
  // shows the sender as they were then.
  const int armor = ns_equipment_equip::equipment_equip_info_mgr_my::instance().get_equipment_index(
      scene::GAME, 0, ns_equipment::equipment_enum::type::ARMOR);
  const int badge =
      ns_badge_equip::badge_equip_info_mgr::get_badge_index(ns_team::team_enum::team_type::MY_TEAM, scene::GAME, 0);
  lib_network::data_list fields;
  fields.add_item("redis_type", conf::REDIS_TYPE);
  fields.add_item("type", std::to_string(static_cast<int>(in_type)));
  fields.add_item("lang", lang_text());
  fields.add_item("uid", info.uid());
  // The server names the sender by the account the token belongs to.
  fields.add_item("token", ns_network::session::instance().token());
  fields.add_item("name", info.nickname());
  fields.add_item("msg", in_msg);
  fields.add_item("lv", std::to_string(hero->lv()));
  fields.add_item("armor_index", std::to_string(armor));
  fields.add_item("badge_index", std::to_string(badge));
  return send_redis(ADD, fields, &chat_connect_mgr::onAddMsgRedisAns);
}

// The only one of the four answers that tells the player about a failure; the others return
// silently. On success the text is not stored here: listeners of event_add just learn that the
// server took it.
void chat_connect_mgr::onAddMsgRedisAns(const items* in_items) {
  if (result_of(in_items) != 1) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  chat_mgr::instance().dispatch_add();
}

// Time and id are the anchor of the read, and the ticker passes -1 for both. Its poll goes out as
// type "0", time "-1", id "-1", count "5", add_type "2". The add_type has to be sent because the
// answer handler learns only from the server's echo how the rows are to be used.
bool chat_connect_mgr::get_msg(chat_enum::type in_type, int in_time, int in_id, int in_count,
                               chat_enum::add_type in_add_type) {
  lib_network::data_list fields;
  fields.add_item("redis_type", conf::REDIS_TYPE);
  fields.add_item("type", std::to_string(static_cast<int>(in_type)));
  fields.add_item("lang", lang_text());
  fields.add_item("time", std::to_string(in_time));
  fields.add_item("id", std::to_string(in_id));
  fields.add_item("count", std::to_string(in_count));
  fields.add_item("add_type", std::to_string(static_cast<int>(in_add_type)));
  return send_redis(GET, fields, &chat_connect_mgr::onGetMsgRedisAns);
}

void chat_connect_mgr::onGetMsgRedisAns(const items* in_items) {
  if (!in_items) return;
  const get_msg_answer a = get_msg_answer::parse(*in_items);
  if (a.result != 1) return;
  // A copy, because get_msg_retrieve takes the position by reference and may move it while the
  // parsed answer stays const.
  int index = a.row_index;
  const std::vector<chat_info_ptr> rows = get_msg_retrieve(*in_items, index, a.type, a.add_type);
  if (rows.empty()) return;
  // Only poll rows raise an event here; rows of any other add_type pass straight on to the tag
  // request.
  if (a.add_type == chat_enum::add_type::BRIEF) chat_mgr::instance().dispatch_brief_refresh(rows);
  // Runs for every add_type, after the ticker has its message, so the text does not wait for the
  // rank tags.
  get_ranking(rows);
}

// Collects each uncached sender once, in order of first appearance. With rows from A, B, A, C and
// a tag already stored for B, the request carries "A,C". Null rows and empty uids are skipped.
bool chat_connect_mgr::get_ranking(const std::vector<chat_info_ptr>& in_list) {
  const chat_ranking_info_mgr& tags = chat_ranking_info_mgr::instance();
  std::vector<std::string> uids;
  for (const chat_info_ptr& m : in_list) {
    if (!m || m->uid().empty() || tags.get_item(m->uid())) continue;
    // The linear search keeps the order and is cheap for the small pages asked for, 5 or 20 rows.
    if (std::find(uids.begin(), uids.end(), m->uid()) == uids.end()) uids.push_back(m->uid());
  }
  std::string joined;
  for (const std::string& uid : uids) joined += (joined.empty() ? "" : ",") + uid;
  // No request is made when every sender already has a tag, so repeated polls of the same messages
  // cost nothing extra once the tags are stored.
  if (joined.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("redis_type", conf::REDIS_TYPE);
  fields.add_item("uid_list", joined);
  return send_redis(RANKING_GET, fields, &chat_connect_mgr::onGetRankingRedisAns);
}

void chat_connect_mgr::onGetRankingRedisAns(const items* in_items) {
  // A null answer gives -1 and leaves here, so the dereference below has a list to work on.
  if (result_of(in_items) != 1) return;
  // Starts at the position of the result, the last item before the tags, just as row_index 3 is
  // the position of add_type in a read.
  int index = 1;
  if (get_ranking_retrieve(*in_items, index)) chat_mgr::instance().dispatch_ranking_refresh();
}

// Uses http_connect_best, not the redis connection of the other three requests, and sends no
// redis_type; the uid is the only field.
bool chat_connect_mgr::block_get() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  return send(lib_network::http_connect_best::instance(), BLOCK_GET, fields, &chat_connect_mgr::onBlockGetAns);
}

void chat_connect_mgr::onBlockGetAns(const items* in_items) {
  if (!in_items) return;
  const block_get_answer a = block_get_answer::parse(*in_items);
  if (a.result != 1) return;
  chat_block_info_mgr& blocks = chat_block_info_mgr::instance();
  blocks.set_block_remain_time(a.remain_sec);
  // The return value is dropped on purpose: the call is made for the ban popup. The remaining time
  // is stored first so that the check works with the ban just received.
  blocks.check_block_me();
}

}  // namespace ns_chat
