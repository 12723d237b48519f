/*
 * Sends the stage ranking's requests and reads their answers, which arrive as lists of strings.
 * Setting a record is a chain: the first server's answer starts the request to the ranking server,
 * whose answer announces the player's rank and asks for the players nearby. Asking for the rank
 * alone joins that chain at its last part. List pages and the own record go out as events of
 * ranking_mgr instead. The handlers share one packet reader and the end flag, and an answer that
 * is not a success changes nothing.
 */
#include "src/features/ranking/ranking_connect_mgr.h"

#include <string>

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_redis.h"

namespace ns_ranking {

namespace {

using items = std::vector<std::string>;

// Item 1 holds the result code, and only 1 is success. A null list fails, and so does a code that
// falls back to -1.
bool is_success(const items* in_items) {
  return in_items && util_mgr::instance().convert_to_int(*in_items, 1, -1) == 1;
}

// Both set requests use this, so their team fields keep the same names and order. An empty slot is
// sent as -1, not left out.
void add_team(lib_network::data_list& io_fields, const ranking_team& in_team) {
  io_fields.add_item("hero_lv", std::to_string(in_team.hero_lv));
  io_fields.add_item("weapon", std::to_string(in_team.weapon_index));
  io_fields.add_item("armor", std::to_string(in_team.armor_index));
  io_fields.add_item("soldier1", std::to_string(in_team.soldier1));
  io_fields.add_item("soldier2", std::to_string(in_team.soldier2));
  io_fields.add_item("soldier3", std::to_string(in_team.soldier3));
  io_fields.add_item("badge", std::to_string(in_team.badge_index));
}

// Sends a unique, not automatic, not resendable request whose answer goes to the handler.
template <class Client>
bool send(Client* in_client, const char* in_name, const lib_network::data_list& in_fields,
          void (ranking_connect_mgr::*in_handler)(const items*)) {
  if (!in_client) return false;
  // The callback captures only the member pointer and looks the manager up when the answer comes,
  // so it holds no pointer to a caller.
  return in_client->send(
      in_name, &in_fields, [in_handler](const items* in_items) { (ranking_connect_mgr::instance().*in_handler)(in_items); },
      true, false, false);
}

lib_network::http_connect_best_redis* ranking_client() { return lib_network::http_connect_best_redis::instance(); }

}  // namespace

ranking_connect_mgr& ranking_connect_mgr::instance() {
  static ranking_connect_mgr mgr;
  return mgr;
}

void ranking_connect_mgr::init() {
  util_retrieve_stage_ = std::make_unique<util_packet_retrieve_stage>();
  is_ranking_get_end_ = false;
}

// Only a missing hero stops the snapshot. Without party info the three soldiers keep their default
// of -1 and the rest of the team is still filled in.
std::optional<ranking_team> ranking_connect_mgr::team_snapshot() {
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return std::nullopt;
  using scene = ns_scene::scene_enum::index;
  using equipment = ns_equipment::equipment_enum::type;
  constexpr int SET = 0;
  ranking_team team;
  team.hero_lv = hero->lv();
  const auto& equip = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  team.weapon_index = equip.get_equipment_index(scene::GAME, SET, equipment::WEAPON);
  team.armor_index = equip.get_equipment_index(scene::GAME, SET, equipment::ARMOR);
  if (const ns_party::party_info* party = ns_party::party_info_mgr_my::instance().get_party_info(scene::GAME, SET)) {
    team.soldier1 = static_cast<int>(party->get_party_soldier_index(0));
    team.soldier2 = static_cast<int>(party->get_party_soldier_index(1));
    team.soldier3 = static_cast<int>(party->get_party_soldier_index(2));
  }
  team.badge_index = ns_badge_equip::badge_equip_info_mgr_my::instance().get_badge_index(scene::GAME, SET);
  return team;
}

// Chapter and stage are joined into one number, which is checked again because the conversion
// itself can give a value below 1.
bool ranking_connect_mgr::ranking_stage_set(int in_lv, int in_chapter, int in_stage) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return false;
  const int stage = ns_stage::stage_mgr::convert_to_stage_include_chapter(in_chapter, in_stage);
  if (stage < 1) return false;
  const auto team = team_snapshot();
  if (!team) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("stage", std::to_string(stage));
  add_team(fields, *team);
  return send(lib_network::http_connect_best::instance(), RANKING_STAGE_SET, fields,
              &ranking_connect_mgr::onRankingStageSetAns);
}

// When this follows the first server's answer, level and stage are the ones that answer carried,
// but the team is read afresh. A change of equipment between the two requests therefore shows up
// here.
bool ranking_connect_mgr::ranking_stage_set_redis(int in_lv, int in_stage_include_chapter) {
  if (in_lv < 1 || in_stage_include_chapter < 1) return false;
  const auto team = team_snapshot();
  if (!team) return false;
  const game_info_mgr& info = game_info_mgr::instance();
  lib_network::data_list fields;
  fields.add_item("uid", info.uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("stage", std::to_string(in_stage_include_chapter));
  fields.add_item("redis_type", conf::REDIS_TYPE);
  fields.add_item("name", info.nickname());
  add_team(fields, *team);
  fields.add_item("view_party", "1");
  return send(ranking_client(), RANKING_STAGE_SET_REDIS, fields, &ranking_connect_mgr::onRankingStageSetRedisAns);
}

bool ranking_connect_mgr::ranking_stage_user_get_redis(int in_lv) {
  if (in_lv < 1) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("redis_type", conf::REDIS_TYPE);
  return send(ranking_client(), RANKING_STAGE_USER_GET_REDIS, fields,
              &ranking_connect_mgr::onRankingStageUserGetRedisAns);
}

bool ranking_connect_mgr::ranking_stage_near_user_get_redis(int in_lv) {
  if (in_lv < 1) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("redis_type", conf::REDIS_TYPE);
  return send(ranking_client(), RANKING_STAGE_NEAR_USER_GET_REDIS, fields,
              &ranking_connect_mgr::onRankingStageNearUserGetRedisAns);
}

// The order matters: reset clears the end flag before the flag is tested, so a reset request gets
// through after the end was reached. Arguments below 1 are refused earlier and leave the flag
// alone.
bool ranking_connect_mgr::ranking_stage_get(int in_lv, int in_start_rank, bool in_is_reset) {
  if (in_lv < 1 || in_start_rank < 1) return false;
  if (in_is_reset) is_ranking_get_end_ = false;
  if (is_ranking_get_end_) return false;
  lib_network::data_list fields;
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("start_rank", std::to_string(in_start_rank));
  fields.add_item("count", std::to_string(PAGE_COUNT));
  fields.add_item("redis_type", conf::REDIS_TYPE);
  return send(ranking_client(), RANKING_STAGE_GET_REDIS, fields, &ranking_connect_mgr::onRankingStageGetRedisAns);
}

bool ranking_connect_mgr::ranking_stage_my_record_get(int in_lv) {
  if (in_lv < 1) return false;
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  fields.add_item("lv", std::to_string(in_lv));
  fields.add_item("redis_type", conf::REDIS_TYPE);
  return send(ranking_client(), RANKING_STAGE_MY_RECORD_GET_REDIS, fields,
              &ranking_connect_mgr::onRankingStageMyRecordGetRedisAns);
}

// Items 2 and 3 are the level and the stage counted with chapter. If either falls back to -1, the
// next request refuses it and the chain ends.
void ranking_connect_mgr::onRankingStageSetAns(const items* in_items) {
  if (!is_success(in_items)) return;
  const util_mgr& u = util_mgr::instance();
  ranking_stage_set_redis(u.convert_to_int(*in_items, 2, -1), u.convert_to_int(*in_items, 3, -1));
}

// Shared by both answers that carry the player's rank. Items 1, 7 and 42 from position 1 on mean
// success, level 7, rank 42: the event gets (7, 42), then the players near the player on level 7
// are requested. A rank of -1 is still dispatched, while a level below 1 stops only the second
// request.
void ranking_connect_mgr::on_my_rank(const items* in_items) {
  if (!is_success(in_items)) return;
  const util_mgr& u = util_mgr::instance();
  const int lv = u.convert_to_int(*in_items, 2, -1);
  const int rank = u.convert_to_int(*in_items, 3, -1);
  ns_stage::stage_mgr::instance().dispatch_my_ranking_refresh(lv, rank);
  ranking_stage_near_user_get_redis(lv);
}

void ranking_connect_mgr::onRankingStageSetRedisAns(const items* in_items) { on_my_rank(in_items); }

void ranking_connect_mgr::onRankingStageUserGetRedisAns(const items* in_items) { on_my_rank(in_items); }

void ranking_connect_mgr::onRankingStageNearUserGetRedisAns(const items* in_items) {
  if (!is_success(in_items) || !util_retrieve_stage_) return;
  int index = 1;
  const auto list = util_retrieve_stage_->ranking_stage_near_user_retrieve(in_items, index);
  // No row still tells the minimap: it hides its markers.
  ns_stage::stage_mgr::instance().dispatch_near_ranker_set(list ? &*list : nullptr);
}

// The level comes from the answer, not from the request, and is handed to the reader for the rows.
// A failed answer or a level below 1 leaves the end flag as it was, so the page can be asked for
// again.
void ranking_connect_mgr::onRankingStageGetRedisAns(const items* in_items) {
  if (!is_success(in_items) || !util_retrieve_stage_) return;
  const int lv = util_mgr::instance().convert_to_int(*in_items, 2, -1);
  if (lv < 1) return;
  int index = 2;
  const auto list = util_retrieve_stage_->ranking_stage_retrieve(in_items, index, lv);
  // A short page does not mark the end, only one without rows does. With 45 ranked players, starts
  // at 1, 21 and 41 bring 20, 20 and 5 rows; the request from 46 comes back empty and sets the
  // flag.
  if (!list || list->empty()) {
    is_ranking_get_end_ = true;
    return;
  }
  // The pointer is to a local list, so it is valid only during the dispatch and a receiver must
  // copy what it keeps.
  ranking_mgr::instance().dispatch_ranking_refresh(&*list);
}

// With no record in the answer no event goes out, unlike the nearby players, where null is
// dispatched.
void ranking_connect_mgr::onRankingStageMyRecordGetRedisAns(const items* in_items) {
  if (!is_success(in_items) || !util_retrieve_stage_) return;
  int index = 1;
  const auto record = util_retrieve_stage_->ranking_stage_my_record_retrieve(in_items, index);
  if (record) ranking_mgr::instance().dispatch_my_record_refresh(&*record);
}

}  // namespace ns_ranking
