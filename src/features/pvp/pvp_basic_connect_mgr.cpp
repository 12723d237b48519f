/*
 * Sends the requests of the basic PvP mode and applies the answers. A request method checks its
 * conditions, packs the fields and gives send() a handler, which reads the answer into a struct or
 * rows and passes them to pvp_basic_mgr, standard_data_mgr, the timers or the player's records. A
 * battle goes through enable_get, find_enemy and pvp_connect_mgr's enemy_get, then pvp_start and
 * pvp_end. Most answers carry a result at position 1, where 1 means success. The paged lists share
 * two flags that stop requests once a page comes back empty.
 */
#include "src/features/pvp/pvp_basic_connect_mgr.h"

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/pvp/pvp_basic_daily_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_connect_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/standard_data_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/model/battle/party/party_info.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/answer_fields.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/send_to.h"
#include "src/services/net/session.h"

namespace ns_pvp_basic {

namespace {

using ns_pvp::pvp_enum;
using scene = ns_scene::scene_enum::index;

const util_mgr& u() { return util_mgr::instance(); }
using lib_network::answer_fields::int_at;
using lib_network::answer_fields::text_at;
// A name another player chose, safe to show in rich text.
std::string name_at(const answer_items& in_items, int in_index) { return u().escape_rich_text(text_at(in_items, in_index)); }
// A missing answer gives -1, so the handlers' test against 1 covers it without a separate null
// check.
int result_of(const answer_items* in_items) { return in_items ? int_at(*in_items, 1) : -1; }
soldier_index soldier_of(const std::string& in_str) { return static_cast<soldier_index>(u().convert_to_int(in_str, -1)); }
badge_index_type badge_of(const std::string& in_str) { return static_cast<badge_index_type>(u().convert_to_int(in_str, -1)); }

// Not resent after the client's time-out.
bool send(const char* in_name, const lib_network::data_list& in_fields,
          void (pvp_basic_connect_mgr::*in_answer)(const answer_items*), bool in_is_unique = true) {
  // in_is_unique is on unless the caller turns it off, which only my_record_get does.
  return lib_network::send_to(lib_network::http_connect_best::instance(), in_name, in_fields, in_answer, in_is_unique,
                              false);
}

// The common start of the requests made in the player's own name; callers add their further fields
// to it.
lib_network::data_list uid_fields() {
  lib_network::data_list fields;
  fields.add_item("uid", game_info_mgr::instance().uid());
  return fields;
}

// The rows of that size after io_index up to "end"; io_index is left past the "end".
std::vector<util_network::row> rows_after(const answer_items* in_items, int in_size, int& io_index) {
  std::vector<util_network::row> out;
  // io_index is handed on and moved by this call, which lets several tables be read one after
  // another from one answer.
  auto rows = util_network::instance().retrive_packet(in_items, in_size, io_index);
  if (!rows) return out;
  for (auto& r : *rows) {
    // Rows of another length are dropped, so the readers below can index up to in_size - 1 without
    // testing each row.
    if (static_cast<int>(r.size()) == in_size) out.push_back(std::move(r));
  }
  return out;
}

ns_reward::reward_data reward_of(const std::string& in_type, const std::string& in_index, const std::string& in_value) {
  return ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(u().convert_to_int(in_type, -1)),
                                u().convert_to_int(in_index, -1), u().convert_to_long(in_value, -1));
}

// Takes seven positions in a row: score, win, lose, rank, then the reward's type, index and value.
// Starting at 2 it uses 2 to 8, which is why the second period in reward_take_ans starts at 9.
period_result period_at(const answer_items& in_items, int in_first) {
  period_result out;
  out.score = int_at(in_items, in_first);
  out.win = int_at(in_items, in_first + 1);
  out.lose = int_at(in_items, in_first + 2);
  out.rank = int_at(in_items, in_first + 3);
  out.reward = reward_of(text_at(in_items, in_first + 4), text_at(in_items, in_first + 5), text_at(in_items, in_first + 6));
  return out;
}

// Whether the play gate's stage condition holds (keys are not asked).
bool is_stage_arrived() {
  return ns_pvp::pvp_mgr::instance().is_stage_arrived(pvp_enum::NEED_LV_BASIC, pvp_enum::NEED_CHAPTER_BASIC);
}

}  // namespace

// ---- Answers.

std::optional<enable_ans> enable_ans::read(const answer_items* in_items) {
  // Only a missing or empty answer is refused here; the result value is kept in the struct and
  // judged by onEnableGetAns.
  if (!in_items || in_items->empty()) return std::nullopt;
  enable_ans a;
  a.result = int_at(*in_items, 1);
  a.version = text_at(*in_items, 2);
  a.season = int_at(*in_items, 3);
  a.season_end_sec = int_at(*in_items, 4);
  a.daily_end_sec = int_at(*in_items, 5);
  a.send_type = int_at(*in_items, 6);
  return a;
}

std::optional<find_enemy_ans> find_enemy_ans::read(const answer_items* in_items) {
  if (!in_items || static_cast<int>(in_items->size()) < MIN_ITEMS) return std::nullopt;
  const answer_items& i = *in_items;
  find_enemy_ans a;
  a.uid = text_at(i, 1);
  a.db_index = int_at(i, 2);
  // An answer can be long enough and still name no opponent: an empty uid, a uid of "-1" or a
  // negative db index all count as nobody found, and the caller gets nullopt as for a short
  // answer.
  if (a.uid.empty() || a.uid == "-1" || a.db_index < 0) return std::nullopt;
  // Escaped here, once. The name stored in enemy_info from this struct is already in display form
  // and must not be escaped again.
  a.name = name_at(i, 3);
  a.score = int_at(i, 4);
  a.win = int_at(i, 5);
  a.lose = int_at(i, 6);
  a.attack = int_at(i, 7);
  a.rank = int_at(i, 8);
  return a;
}

std::optional<end_ans> end_ans::read(const answer_items* in_items) {
  if (!in_items || static_cast<int>(in_items->size()) < MIN_ITEMS) return std::nullopt;
  const answer_items& i = *in_items;
  // Filled by position, so this list and the order of the struct's members have to change
  // together.
  return end_ans{int_at(i, 1), int_at(i, 2), int_at(i, 3), name_at(i, 4)};
}

// Gives a plain struct instead of an optional: without an answer the default values come back, and
// the caller decides by result.
record_ans record_ans::read(const answer_items* in_items) {
  record_ans a;
  if (!in_items) return a;
  const answer_items& i = *in_items;
  a.result = int_at(i, 1);
  a.uid = text_at(i, 2);
  a.score = int_at(i, 3);
  a.win = int_at(i, 4);
  a.lose = int_at(i, 5);
  a.attack = int_at(i, 6);
  a.rank = int_at(i, 7);
  a.db_index = int_at(i, 8);
  // Only "1" turns the party on; an empty field counts as hidden. The ranking rows differ here,
  // where an empty field counts as shown.
  a.is_party_show = text_at(i, 9) == "1";
  a.hero_lv = int_at(i, 10);
  a.weapon_index = int_at(i, 11);
  a.armor_index = int_at(i, 12);
  a.soldier1 = soldier_of(text_at(i, 13));
  a.soldier2 = soldier_of(text_at(i, 14));
  a.soldier3 = soldier_of(text_at(i, 15));
  a.badge_index = badge_of(text_at(i, 16));
  return a;
}

reward_take_ans reward_take_ans::read(const answer_items* in_items) {
  reward_take_ans a;
  if (!in_items) return a;
  a.result = int_at(*in_items, 1);
  // The season takes positions 2 to 8 and the day 9 to 15, both read by period_at. A field added
  // to a period would shift the second start.
  a.season = period_at(*in_items, 2);
  a.daily = period_at(*in_items, 9);
  return a;
}

// ---- Rows.

namespace {

// Shared by the season and the daily reward tables, whose rows look alike. The caller passes the
// add and sort methods of its table, and these two have to belong to the same list.
bool reward_rows(const answer_items* in_items, int& io_index, bool (standard_data_mgr::*in_add)(int, const ns_reward::reward_data*),
                 void (standard_data_mgr::*in_sort)()) {
  standard_data_mgr& standards = standard_data_mgr::instance();
  const auto rows = rows_after(in_items, pvp_basic_connect_mgr::STANDARD_ROW, io_index);
  for (const auto& r : rows) {
    // Column 0 is the key the reward is filed under; columns 1 to 3 are the reward's type, index
    // and value.
    const ns_reward::reward_data reward = reward_of(r[1], r[2], r[3]);
    (standards.*in_add)(u().convert_to_int(r[0], -1), &reward);
  }
  (standards.*in_sort)();
  // Tells only whether there were rows. The sort above runs in either case, and an empty table
  // still moves io_index on.
  return !rows.empty();
}

}  // namespace

bool util_packet_retrieve::score_standard_retrieve(const answer_items* in_items, int& io_index) const {
  const auto rows = rows_after(in_items, pvp_basic_connect_mgr::STANDARD_ROW, io_index);
  standard_data_mgr& standards = standard_data_mgr::instance();
  // The first three columns choose the case (attack type, battle result, score kind) and the
  // fourth is its score. Unlike the reward tables, this one is not sorted after loading.
  for (const auto& r : rows) {
    standards.add_item_score(static_cast<pvp_enum::attack_type>(u().convert_to_int(r[0], -1)),
                             static_cast<pvp_enum::battle_result>(u().convert_to_int(r[1], -1)),
                             static_cast<pvp_enum::score_sub_type>(u().convert_to_int(r[2], -1)),
                             u().convert_to_int(r[3], 0));
  }
  return !rows.empty();
}

bool util_packet_retrieve::reward_standard_retrieve(const answer_items* in_items, int& io_index) const {
  // Must be called with the index the score table left behind, as the two tables follow each other
  // in one answer.
  return reward_rows(in_items, io_index, &standard_data_mgr::add_item_reward, &standard_data_mgr::sort_item_reward);
}

bool util_packet_retrieve::reward_daily_standard_retrieve(const answer_items* in_items, int& io_index) const {
  return reward_rows(in_items, io_index, &standard_data_mgr::add_item_reward_daily,
                     &standard_data_mgr::sort_item_reward_daily);
}

std::shared_ptr<std::vector<ranking_data_pvp_basic>> util_packet_retrieve::ranking_retrieve(
    const answer_items* in_items) const {
  // Position 1 holds the result, so the rows are looked for after it.
  int index = 1;
  const auto rows = rows_after(in_items, pvp_basic_connect_mgr::RANKING_ROW, index);
  // Null stands for no rows at all, which onRankingGetAns takes as the end of the list.
  if (rows.empty()) return nullptr;
  auto out = std::make_shared<std::vector<ranking_data_pvp_basic>>();
  // Columns 0 to 12 are read, so RANKING_ROW must be at least 13. The struct takes them in another
  // order than they arrive: the name from column 3 comes second.
  for (const auto& r : rows) {
    // uid, score, rank, name, db index, is_show_party, hero level, weapon, armor, soldiers, badge
    out->push_back({r[0], u().escape_rich_text(r[3]), u().convert_to_int(r[1], -1), u().convert_to_int(r[2], -1),
                    u().convert_to_int(r[4], -1), r[5].empty() || r[5] == "1", u().convert_to_int(r[6], -1),
                    u().convert_to_int(r[7], -1), u().convert_to_int(r[8], -1), soldier_of(r[9]), soldier_of(r[10]),
                    soldier_of(r[11]), badge_of(r[12])});
  }
  return out;
}

std::shared_ptr<std::vector<battle_result_data>> util_packet_retrieve::battle_result_retrieve(
    const answer_items* in_items) const {
  int index = 1;
  const auto rows = rows_after(in_items, pvp_basic_connect_mgr::BATTLE_RESULT_ROW, index);
  // Null here means an empty history, and the handler then leaves the shown list alone.
  if (rows.empty()) return nullptr;
  auto out = std::make_shared<std::vector<battle_result_data>>();
  for (const auto& r : rows) {
    // Columns 0 to 7 are read, so BATTLE_RESULT_ROW must be at least 8. Columns 3 to 6 are
    // converted to numbers and the others stay text.
    out->push_back({u().escape_rich_text(r[0]), r[1], r[2], u().convert_to_int(r[3], -1), u().convert_to_int(r[4], -1),
                    u().convert_to_int(r[5], -1), u().convert_to_int(r[6], -1), r[7]});
  }
  return out;
}

std::shared_ptr<std::vector<hall_of_fame_data>> util_packet_retrieve::hall_of_fame_retrieve(
    const answer_items* in_items) const {
  int index = 1;
  const auto rows = rows_after(in_items, pvp_basic_connect_mgr::HOF_ROW, index);
  if (rows.empty()) return nullptr;
  auto out = std::make_shared<std::vector<hall_of_fame_data>>();
  for (const auto& r : rows) {
    // Columns 0 to 10 are read, so HOF_ROW must be at least 11. The name is column 4 and is
    // escaped for rich text like the names in the other lists.
    out->push_back({u().convert_to_int(r[0], -1), u().convert_to_int(r[1], -1), u().convert_to_int(r[2], -1),
                    u().convert_to_int(r[3], -1), u().escape_rich_text(r[4]), u().convert_to_int(r[5], -1),
                    u().convert_to_int(r[6], -1), soldier_of(r[7]), soldier_of(r[8]), soldier_of(r[9]),
                    badge_of(r[10])});
  }
  return out;
}

// ---- The manager.

pvp_basic_connect_mgr& pvp_basic_connect_mgr::instance() {
  static pvp_basic_connect_mgr mgr;
  return mgr;
}

// Clears both end marks, so that the ranking and the hall of fame can be asked for again from
// their first page.
void pvp_basic_connect_mgr::init() {
  is_ranking_get_end_ = false;
  is_hof_get_end_ = false;
}

bool pvp_basic_connect_mgr::enable_get(send_type in_type) {
  // Only a battle start has to pass the play conditions; the other types ask for the mode's state
  // whether or not the player could fight now.
  if (in_type == send_type::BATTLE_START && !pvp_basic_mgr::instance().is_play_enable(true)) return false;
  lib_network::data_list fields;
  // The type comes back in the answer as send_type. The handler relies on that to know whether it
  // should go on to matchmaking.
  fields.add_item("type", std::to_string(static_cast<int>(in_type)));
  return send(ENABLE, fields, &pvp_basic_connect_mgr::onEnableGetAns);
}

// The checks run in a fixed order: result, client version, season end, season change. Only an
// answer that passes all four, and was asked for a battle start, leads to find_enemy.
void pvp_basic_connect_mgr::onEnableGetAns(const answer_items* in_items) {
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  const std::optional<enable_ans> ans = enable_ans::read(in_items);
  if (!ans || ans->result != 1) {
    pvp.set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::MAINTENANCE);
    return;
  }
  pvp_basic_mgr& model = pvp_basic_mgr::instance();
  // Read before set_season overwrites it; afterwards a change of season could no longer be
  // noticed.
  const int previous_season = model.season();
  model.set_season(ans->season);
  const auto state = util_network::instance().check_version(ans->version, conf::CLIENT_VERSION());
  if (!ns_network::session::is_version_ok(state)) {
    pvp.set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::VERSION);
    ns_network::session::instance().show_update_minor_popup();
    return;
  }
  // Both timers take the server's remaining seconds before the season test, so they are also set
  // when that test ends the start.
  pvp_basic_season_end_cooltime_info_mgr::instance().start_timer(static_cast<float>(ans->season_end_sec));
  pvp_basic_daily_end_cooltime_info_mgr::instance().start_timer(static_cast<float>(ans->daily_end_sec));
  // No seconds left means that no season is running, which is reported in the same way as
  // maintenance.
  if (ans->season_end_sec <= 0) {
    pvp.set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::MAINTENANCE);
    return;
  }
  // A previous season below 1 means that none was known yet, so the first answer never counts as a
  // change. Going from 4 to 5 asks for the rewards and drops the battle start; going from 0 to 5
  // carries on. As 5 is stored by then, the next start passes.
  if (previous_season >= 1 && previous_season != ans->season) {
    reward_take();
    pvp.dispatch_start_fail();
    return;
  }
  if (ans->send_type == static_cast<int>(send_type::BATTLE_START)) find_enemy();
}

bool pvp_basic_connect_mgr::find_enemy() {
  // Asked again although enable_get has asked before: the server's answer came in between, and the
  // conditions may have changed by then.
  if (!pvp_basic_mgr::instance().is_play_enable(false)) return false;
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("PVP_MATCHING"), engine::color::white(),
                                                false, 100.0f, true);
  ns_network::session::instance().show_loading();
  return send(FIND_ENEMY, uid_fields(), &pvp_basic_connect_mgr::onFindEnemyAns);
}

void pvp_basic_connect_mgr::onFindEnemyAns(const answer_items* in_items) {
  // Hidden before anything else, so that the failure path below does not leave the loading display
  // up.
  ns_network::session::instance().hide_loading();
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  const std::optional<find_enemy_ans> ans = find_enemy_ans::read(in_items);
  if (!ans) {
    pvp.set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::FIND_ENEMY);
    return;
  }
  // A reference to the model's own record, so the opponent is stored in place before his save is
  // requested. The fields set here are the ones this answer carries; the rest of the record is not
  // touched.
  pvp_basic_user_info& enemy = pvp_basic_mgr::instance().enemy_info();
  enemy.uid = ans->uid;
  enemy.db_index = ans->db_index;
  enemy.name = ans->name;
  enemy.score = ans->score;
  enemy.win = ans->win;
  enemy.lose = ans->lose;
  enemy.attack = ans->attack;
  enemy.rank = ans->rank;
  // The second half of matchmaking: uid and db index from the answer just read are used to fetch
  // the opponent's save. A request that cannot be made ends the start with its own reason,
  // ENEMY_INFO instead of FIND_ENEMY.
  if (!ns_pvp::pvp_connect_mgr::instance().enemy_get(ans->uid, ans->db_index, scene::PVP_BASIC)) {
    pvp.set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::ENEMY_INFO);
  }
}

bool pvp_basic_connect_mgr::pvp_start(const std::string& in_enemy_uid) {
  if (!pvp_basic_mgr::instance().is_play_enable(false)) return false;
  if (in_enemy_uid.empty()) {
    // From here on failures are reported with set_fail_ingame, while the steps up to the
    // opponent's save use set_fail_outgame.
    ns_pvp::pvp_mgr::instance().set_fail_ingame("pvp_start. enemy_uid", -1);
    return false;
  }
  lib_network::data_list fields = uid_fields();
  fields.add_item("enemy_uid", in_enemy_uid);
  return send(START, fields, &pvp_basic_connect_mgr::onPvpStartAns);
}

void pvp_basic_connect_mgr::onPvpStartAns(const answer_items* in_items) {
  const ns_pvp::pvp_mgr& pvp = ns_pvp::pvp_mgr::instance();
  // A missing answer, a short one and a result other than 1 all end here; for a missing answer the
  // reported code is -1.
  if (!in_items || in_items->size() < 2 || result_of(in_items) != 1) {
    pvp.set_fail_ingame("start", result_of(in_items));
    return;
  }
  // The key is paid only after the server has accepted the start, so a refused start costs
  // nothing. When the payment fails, the method leaves before the battle is counted in the
  // missions and records.
  if (!ns_user::user_info_mgr::instance().sub_goods(pvp_enum::KEY_INDEX_BASIC, std::int64_t{1}, true, false,
                                                    KEY_REASON)) {
    pvp.set_fail_ingame("goods_shortage", -1);
    return;
  }
  // A loss is reserved as soon as the battle is paid for; pvp_end replaces it with the real result
  // before it sends.
  game_info_mgr::instance().set_pvp_basic_result_reserved(static_cast<int>(battle_result::LOSE));
  ns_mission::daily::mission_daily_info_mgr::instance().add_value(ns_mission::daily::mission_daily_enum::index::PVP_BASIC, 1);
  ns_mission::mission::mission_info_mgr::instance().update_value(ns_mission::mission::mission_enum::index::PLAY_PVP_BASIC, 1);
  ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
  // Battles are counted at the start, wins in onPvpEndAns, so a battle that never reaches its end
  // still counts as played.
  records.set_play_pvp_basic(records.play_pvp_basic() + 1);
}

// Reports the result together with the line-up of the player's attack set. A missing hero stops
// the report, while missing equipment or a missing party is sent as -1.
bool pvp_basic_connect_mgr::pvp_end(const std::string& in_enemy_uid, battle_result in_result) {
  if (in_enemy_uid.empty()) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  // Leaves before the loading display is shown and before the reserved result is changed, so there
  // is nothing to undo.
  if (!hero) return false;
  using ns_equipment::equipment_enum;
  // Scene and set are fixed once here, so that weapon, armour, party and badge are all read from
  // the same attack set.
  constexpr scene SCENE = scene::PVP_BASIC;
  constexpr int SET = pvp_enum::SET_INDEX_ATTACK;
  const auto* equip =
      ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  const int weapon = equip ? equip->get_equipment_index(SCENE, SET, equipment_enum::type::WEAPON) : -1;
  const int armor = equip ? equip->get_equipment_index(SCENE, SET, equipment_enum::type::ARMOR) : -1;
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  const ns_party::party_info* party = parties ? parties->get_party_info(SCENE, SET) : nullptr;
  // Slots count from 0 and the fields from 1: slot 0 is sent as soldier1, slot 2 as soldier3.
  // Without a party each slot gives -1.
  auto soldier = [&](int in_slot) { return party ? static_cast<int>(party->get_party_soldier_index(in_slot)) : -1; };
  const int badge =
      ns_badge_equip::badge_equip_info_mgr::get_badge_index(ns_team::team_enum::team_type::MY_TEAM, SCENE, SET);

  lib_network::data_list fields = uid_fields();
  fields.add_item("enemy_uid", in_enemy_uid);
  fields.add_item("result", std::to_string(static_cast<int>(in_result)));
  fields.add_item("hero_lv", std::to_string(hero->lv()));
  fields.add_item("weapon", std::to_string(weapon));
  fields.add_item("armor", std::to_string(armor));
  fields.add_item("soldier1", std::to_string(soldier(0)));
  fields.add_item("soldier2", std::to_string(soldier(1)));
  fields.add_item("soldier3", std::to_string(soldier(2)));
  fields.add_item("badge", std::to_string(badge));
  ns_network::session::instance().show_loading();
  // Stored before sending, so the real result is already in place while the answer is awaited.
  game_info_mgr::instance().set_pvp_basic_result_reserved(static_cast<int>(in_result));
  if (send(END, fields, &pvp_basic_connect_mgr::onPvpEndAns)) return true;
  // A request that was not sent gets no answer, and onPvpEndAns, which normally hides the loading
  // display, does not run for it.
  ns_network::session::instance().hide_loading();
  return false;
}

void pvp_basic_connect_mgr::onPvpEndAns(const answer_items* in_items) {
  ns_network::session::instance().hide_loading();
  // Back to LOSE on any answer, readable or not, as the result belongs to the battle that has just
  // been reported.
  game_info_mgr::instance().set_pvp_basic_result_reserved(static_cast<int>(battle_result::LOSE));
  const std::optional<end_ans> ans = end_ans::read(in_items);
  if (!ans) {
    ns_pvp::pvp_mgr::instance().set_fail_ingame("end", result_of(in_items));
    return;
  }
  pvp_basic_mgr::instance().show_result(ans->score, ans->score_diff(), ans->rank, ans->enemy_name);
  // A win is recognised by the gain in score, not by a result field: a difference of 12 counts as
  // a win, 0 or -8 does not.
  if (ans->score_diff() >= 1) {
    ns_record::record_info_mgr& records = ns_record::record_info_mgr::instance();
    records.set_win_pvp_basic(records.win_pvp_basic() + 1);
  }
}

bool pvp_basic_connect_mgr::ranking_get(int in_start_rank, bool in_is_reset) {
  if (in_is_reset) is_ranking_get_end_ = false;
  // Once a page came back empty, further calls return false without sending until one asks for a
  // reset. Ranks start at 1, so 0 and negative starts are refused too.
  if (is_ranking_get_end_ || in_start_rank < 1) return false;
  lib_network::data_list fields;
  fields.add_item("start_rank", std::to_string(in_start_rank));
  fields.add_item("count", std::to_string(PAGE_COUNT));
  return send(RANKING_GET, fields, &pvp_basic_connect_mgr::onRankingGetAns);
}

void pvp_basic_connect_mgr::onRankingGetAns(const answer_items* in_items) {
  // A failed answer leaves the end mark alone, so the same page can be asked for again.
  if (!in_items || in_items->size() < 2 || result_of(in_items) != 1) return;
  auto rows = retrieve_.ranking_retrieve(in_items);
  if (rows) {
    pvp_basic_mgr::instance().dispatch_ranking_refresh(std::move(rows));
  } else {
    // No rows in a successful answer mean that the start rank lies past the last entry.
    is_ranking_get_end_ = true;
  }
}

bool pvp_basic_connect_mgr::my_record_get() {
  // Passes false for in_is_unique, the only request here that does.
  return send(RECORD_GET, uid_fields(), &pvp_basic_connect_mgr::onMyRecordGetAns, false);
}

void pvp_basic_connect_mgr::onMyRecordGetAns(const answer_items* in_items) {
  const record_ans ans = record_ans::read(in_items);
  if (ans.result != 1) return;
  // Without this test a record of another uid would overwrite the player's own score and rank in
  // my_info.
  if (ans.uid != game_info_mgr::instance().uid()) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  pvp_basic_user_info& me = pvp_basic_mgr::instance().my_info();
  me.uid = ans.uid;
  me.score = ans.score;
  me.win = ans.win;
  me.lose = ans.lose;
  me.attack = ans.attack;
  me.rank = ans.rank;
  me.db_index = ans.db_index;
  me.is_party_show = ans.is_party_show;
  me.hero_lv = ans.hero_lv;
  me.weapon_index = ans.weapon_index;
  me.armor_index = ans.armor_index;
  me.soldier1 = ans.soldier1;
  me.soldier2 = ans.soldier2;
  me.soldier3 = ans.soldier3;
  me.badge_index = ans.badge_index;
  // The answer has no name field, so the name comes from the local account data.
  me.name = game_info_mgr::instance().nickname();
  // Sent last, so that listeners find the record complete.
  ns_pvp::pvp_mgr::instance().dispatch_my_info_refresh(scene::PVP_BASIC);
}

bool pvp_basic_connect_mgr::battle_result_get() {
  if (!pvp_basic_mgr::instance().is_play_enable(false)) return false;
  return send(BATTLE_RESULT_GET, uid_fields(), &pvp_basic_connect_mgr::onBattleResultGetAns);
}

void pvp_basic_connect_mgr::onBattleResultGetAns(const answer_items* in_items) {
  if (result_of(in_items) != 1) {
    // A failed history request is reported to the session, whereas the two paged lists ignore a
    // failed answer.
    ns_network::session::instance().server_error("pvp_basic_battle_result_get");
    return;
  }
  if (auto rows = retrieve_.battle_result_retrieve(in_items)) {
    pvp_basic_mgr::instance().dispatch_battle_result_refresh(std::move(rows));
  }
}

bool pvp_basic_connect_mgr::hall_of_fame_get(int in_period, bool in_is_reset) {
  if (in_is_reset) is_hof_get_end_ = false;
  // Works like ranking_get but with its own end mark, so reaching the end of one list does not
  // stop the other. Periods count from 1.
  if (is_hof_get_end_ || in_period < 1) return false;
  lib_network::data_list fields;
  fields.add_item("period", std::to_string(in_period));
  fields.add_item("count", std::to_string(PAGE_COUNT));
  return send(HOF_GET, fields, &pvp_basic_connect_mgr::onHofGetAns);
}

void pvp_basic_connect_mgr::onHofGetAns(const answer_items* in_items) {
  if (result_of(in_items) != 1) return;
  // Null from the reader means no rows, which closes this list until the next reset; a failed
  // answer has already left above and keeps it open.
  if (auto rows = retrieve_.hall_of_fame_retrieve(in_items)) {
    pvp_basic_mgr::instance().dispatch_hall_of_fame_refresh(std::move(rows));
  } else {
    is_hof_get_end_ = true;
  }
}

bool pvp_basic_connect_mgr::reward_take() {
  // The stage condition only: the server pays into the mailbox, so a player without a key
  // still hears about an ended season or day.
  if (!is_stage_arrived()) return false;
  lib_network::data_list fields = uid_fields();
  // Besides the uid this request carries the session's db index, which the other requests here do
  // not send.
  fields.add_item("db_idx", ns_network::session::instance().str_db_index());
  return send(REWARD_TAKE, fields, &pvp_basic_connect_mgr::onRewardTakeAns);
}

void pvp_basic_connect_mgr::onRewardTakeAns(const answer_items* in_items) {
  const reward_take_ans ans = reward_take_ans::read(in_items);
  if (ans.result != 1) return;
  const pvp_basic_mgr& model = pvp_basic_mgr::instance();
  // Both calls are made before their results are combined. Written directly into the condition
  // below, the daily one would be skipped whenever the season one returned true.
  const bool season = model.show_season_result(ans.season.score, ans.season.win, ans.season.lose, ans.season.rank,
                                               &ans.season.reward);
  const bool daily =
      model.show_daily_result(ans.daily.score, ans.daily.win, ans.daily.lose, ans.daily.rank, &ans.daily.reward);
  // The message count is fetched once, even if both results were shown, and not at all if neither
  // was.
  if (season || daily) ns_message_box::message_box_connect_mgr::instance().count_get();
}

bool pvp_basic_connect_mgr::standard_get() {
  // The standards are loaded once. False therefore also means that they are already there, not
  // only that sending failed.
  if (standard_data_mgr::instance().is_score_exist()) return false;
  return send(STANDARD_GET, lib_network::data_list(), &pvp_basic_connect_mgr::onStandardGetAns);
}

void pvp_basic_connect_mgr::onStandardGetAns(const answer_items* in_items) {
  if (result_of(in_items) != 1) {
    ns_network::session::instance().server_error("pvp_basic_standard_get");
    return;
  }
  // The readers below only add items, so the old ones are dropped first; otherwise a second answer
  // would be added on top of them.
  standard_data_mgr::instance().reset();
  // One index runs through all three readers, each leaving it past the "end" of its table. Their
  // order must match the order of the tables in the answer: scores, season rewards, daily rewards.
  int index = 1;
  retrieve_.score_standard_retrieve(in_items, index);
  retrieve_.reward_standard_retrieve(in_items, index);
  retrieve_.reward_daily_standard_retrieve(in_items, index);
  // Sent after the third table, so that listeners do not read a half-filled set.
  pvp_basic_mgr::instance().dispatch_standard_refresh();
}

}  // namespace ns_pvp_basic
