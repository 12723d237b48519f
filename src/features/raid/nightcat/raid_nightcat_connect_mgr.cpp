/*
 * Carries the raid's requests to the server and applies the answers. Each request goes through
 * send as named text fields with a member function as its handler, and the parse functions turn
 * the answer items into typed structs for those handlers. A battle report takes two round trips:
 * battle_end stores the damage and an attempt id and asks for the monster's HP, onHpGetAns works
 * out the totals and calls battle_end_step2, and onBattleEndAns shows the result. Failures after
 * the loading display goes up end in fail_battle_end, which takes it down again.
 */
#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"

#include <utility>

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/nightcat/standard_data_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/answer_fields.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/send_to.h"
#include "src/services/net/session.h"

namespace ns_raid_nightcat {

namespace {

using ns_raid::raid_enum;
using scene = ns_scene::scene_enum::index;
using popup = ns_popup::popup_enum::index;
using ns_network::packet_enum;

// Items per row in the flat answer; standard_rows reads columns 0 to 3, so the two must change
// together.
constexpr int STANDARD_ROW_SIZE = 4;
// ranking_retrieve indexes columns 0 to 8 of each row directly and relies on this width.
constexpr int RANKING_ROW_SIZE = 9;

using lib_network::answer_fields::int_at;
using lib_network::answer_fields::text_at;

// A big number in its text form; none when empty or unreadable.
std::optional<number> number_of(std::string_view in_text) {
  // Returning nothing, rather than zero, lets callers tell a missing value from a real one and
  // choose their own default.
  if (in_text.empty()) return std::nullopt;
  const std::shared_ptr<number> n = lib_infinity_number::util_infinity_number::instance().convert_from_str(in_text);
  if (!n) return std::nullopt;
  return *n;
}

std::optional<number> number_at(const answer_items& in_items, int in_index) {
  return number_of(text_at(in_items, in_index));
}

// An absent value counts as zero, so callers need not test the optional first.
bool is_zero(const std::optional<number>& in_value) { return !in_value || in_value->is_empty(); }

// The big-number text form with every group ("" for zero).
std::string str_all_groups(const number& in_value) {
  return lib_infinity_number::util_infinity_number::instance().convert_to_str(&in_value, -1);
}

ns_badge::badge_enum::index badge_of(int in_value) { return static_cast<ns_badge::badge_enum::index>(in_value); }

ns_reward::reward_data reward_of(int in_type, int in_index, std::int64_t in_amount) {
  return ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_type), in_index, in_amount);
}

std::optional<std::vector<standard_get_ans::row>> standard_rows(const answer_items* in_items, int& io_index) {
  // Callers pass one index variable through successive tables of an answer, so the order of the
  // calls has to follow the order of the tables.
  const auto rows = util_network::instance().retrive_packet(in_items, STANDARD_ROW_SIZE, io_index);
  if (!rows) return std::nullopt;
  std::vector<standard_get_ans::row> out;
  const util_mgr& u = util_mgr::instance();
  for (const util_network::row& r : *rows) {
    out.push_back({u.convert_to_int(r, 0, -1),
                   reward_of(u.convert_to_int(r, 1, -1), u.convert_to_int(r, 2, -1), u.convert_to_int(r, 3, -1))});
  }
  return out;
}

// The form of every raid request: the named fields in order, an empty value left out; unique,
// not automatic, resent after the client's time-out.
bool send(const char* in_name, const std::vector<std::pair<std::string, std::string>>& in_fields,
          void (raid_nightcat_connect_mgr::*in_handler)(const answer_items*)) {
  lib_network::data_list fields;
  for (const auto& [name, value] : in_fields) {
    // A dropped field gives no sign to the caller, so a value the server must receive has to be
    // checked for emptiness before it gets here.
    if (!value.empty()) fields.add_item(name, value);
  }
  return lib_network::send_to(lib_network::http_connect_best::instance(), in_name, fields, in_handler, true, true);
}

const std::string& uid() { return game_info_mgr::instance().uid(); }

}  // namespace

// --- answers ---

std::optional<info_get_ans> info_get_ans::parse(const answer_items* in_items) {
  // Nothing is returned only for a null list. A refused result still comes back as a struct, so
  // the handler has to test result before it uses the other fields.
  if (!in_items) return std::nullopt;
  const answer_items& a = *in_items;
  info_get_ans out;
  out.result = int_at(a, 1);
  out.version = text_at(a, 2);
  out.season = int_at(a, 3);
  out.lv = int_at(a, 4);
  // Both HP values stay optional so that onInfoGetAns can pass null for one that could not be
  // read.
  out.monster_hp = number_at(a, 5);
  out.monster_hp_max = number_at(a, 6);
  out.start_sec = int_at(a, 7);
  out.end_sec = int_at(a, 8);
  out.send_type = int_at(a, 9);
  return out;
}

std::optional<standard_get_ans> standard_get_ans::parse(const answer_items* in_items) {
  if (!in_items) return std::nullopt;
  standard_get_ans out;
  out.result = int_at(*in_items, 1);
  // On a refusal both lists stay empty, while the result still reaches the handler.
  if (out.result != 1) return out;
  int index = 1;
  // Success rewards come first in the answer and failure rewards second, read with the same index.
  // A table that cannot be read leaves its list empty.
  if (auto rows = standard_rows(in_items, index)) out.succ = std::move(*rows);
  if (auto rows = standard_rows(in_items, index)) out.fail = std::move(*rows);
  return out;
}

std::optional<record_get_ans> record_get_ans::parse(const answer_items* in_items) {
  if (!in_items) return std::nullopt;
  const answer_items& a = *in_items;
  record_get_ans out;
  out.result = int_at(a, 1);
  // The answer items read here hold no name; onMyRecordGetAns fills it in from the local nickname.
  out.info.uid = text_at(a, 2);
  out.info.score = number_at(a, 3);
  out.info.attack = int_at(a, 4);
  out.info.rank = int_at(a, 5);
  out.info.db_index = int_at(a, 6);
  out.info.user_lv = int_at(a, 7);
  out.info.weapon_index = int_at(a, 8);
  out.info.armor_index = int_at(a, 9);
  out.info.badge_index = badge_of(int_at(a, 10));
  return out;
}

std::optional<ranking_get_ans> ranking_get_ans::parse(const answer_items* in_items) {
  // The result is tested here and not in the handler. A refusal therefore yields nothing, which
  // leaves an answer without rows free to mean the end of the ranking.
  if (!in_items || in_items->size() < 2 || int_at(*in_items, 1) != 1) return std::nullopt;
  ranking_get_ans out;
  int index = 1;
  util_packet_retrieve reader;
  if (auto rows = reader.ranking_retrieve(in_items, index)) out.rows = std::move(*rows);
  return out;
}

std::optional<hp_get_ans> hp_get_ans::parse(const answer_items* in_items) {
  // Two items are enough to reach the monster's HP at item 1. The score at item 2 may be missing,
  // and onHpGetAns then counts it as zero.
  if (!in_items || in_items->size() < 2) return std::nullopt;
  return hp_get_ans{number_at(*in_items, 1), number_at(*in_items, 2)};
}

std::optional<end_ans> end_ans::parse(const answer_items* in_items) {
  // The total and the rank have to be present; the monster's HP at item 3 is optional.
  if (!in_items || in_items->size() < 3) return std::nullopt;
  end_ans out;
  // An unreadable total becomes a default number, while an unreadable HP stays absent and reaches
  // show_result as null.
  out.score_total = number_at(*in_items, 1).value_or(number());
  out.rank = int_at(*in_items, 2);
  out.monster_hp = number_at(*in_items, 3);
  return out;
}

std::optional<reward_take_ans> reward_take_ans::parse(const answer_items* in_items) {
  if (!in_items) return std::nullopt;
  const answer_items& a = *in_items;
  reward_take_ans out;
  out.result = int_at(a, 1);
  out.score = number_at(a, 2);
  out.is_succ = int_at(a, 3) == 1;
  out.rank = int_at(a, 4);
  out.lv = int_at(a, 5);
  // The amount goes through the 64-bit conversion because reward_data takes a 64-bit value here,
  // unlike the int fields around it.
  const std::int64_t amount = util_mgr::instance().convert_to_long(a, 8, -1);
  out.reward = reward_of(int_at(a, 6), int_at(a, 7), amount);
  return out;
}

// --- row reader ---

bool util_packet_retrieve::reward_succ_standard_retrieve(const answer_items* in_items, int& io_index) const {
  const auto rows = standard_rows(in_items, io_index);
  // With no rows the reward table is left untouched and false is returned. Otherwise rows are
  // added without calling init first, which onStandardGetAns does for itself.
  if (!rows || rows->empty()) return false;
  standard_data_mgr& s = standard_data_mgr::instance();
  for (const standard_get_ans::row& r : *rows) s.add_item(raid_enum::REWARD_TYPE::SUCC, r.rank, &r.reward);
  // Sorting waits until every row is in, so it runs once per table.
  s.sort_item_reward_succ();
  return true;
}

bool util_packet_retrieve::reward_fail_standard_retrieve(const answer_items* in_items, int& io_index) const {
  // io_index has to stand at the failure table already, so this reader follows the success reader
  // when an answer holds both.
  const auto rows = standard_rows(in_items, io_index);
  if (!rows || rows->empty()) return false;
  standard_data_mgr& s = standard_data_mgr::instance();
  for (const standard_get_ans::row& r : *rows) s.add_item(raid_enum::REWARD_TYPE::FAIL, r.rank, &r.reward);
  s.sort_item_reward_fail();
  return true;
}

std::optional<std::vector<ranking_data_raid_nightcat>> util_packet_retrieve::ranking_retrieve(
    const answer_items* in_items, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_items, RANKING_ROW_SIZE, io_index);
  // A table without rows is reported like an unreadable one; ranking_get_ans::parse turns both
  // into an empty row list.
  if (!rows || rows->empty()) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  std::vector<ranking_data_raid_nightcat> out;
  for (const util_network::row& r : *rows) {
    // The constructor does not take the columns in their order: column 3 comes second and the big
    // number from column 1 third. An unreadable big number becomes a default one instead of
    // dropping the row.
    out.emplace_back(r[0], r[3], number_of(r[1]).value_or(number()), u.convert_to_int(r, 2, -1),
                     u.convert_to_int(r, 4, -1), u.convert_to_int(r, 5, -1), u.convert_to_int(r, 6, -1),
                     u.convert_to_int(r, 7, -1), badge_of(u.convert_to_int(r, 8, -1)));
  }
  return out;
}

// --- requests ---

raid_nightcat_connect_mgr& raid_nightcat_connect_mgr::instance() {
  static raid_nightcat_connect_mgr mgr;
  return mgr;
}

bool raid_nightcat_connect_mgr::info_get(raid_enum::ENABLE_SEND_TYPE in_send_type) {
  // Only a battle start needs a raid key. Without one the shortage popup for 1 key opens and no
  // request goes out; other send types skip this test.
  if (in_send_type == raid_enum::ENABLE_SEND_TYPE::BATTLE_START &&
      ns_user::user_info_mgr::instance().key_raid() <= 0) {
    ns_goods::goods_mgr::instance().show_shortage_popup(ns_reward::reward_enum::type::GOODS,
                                                        static_cast<int>(ns_goods::goods_enum::goods_type::KEY_RAID),
                                                        1, nullptr);
    return false;
  }
  return send(packet_enum::RAID_NIGHTCAT_INFO_GET_REQ, {{"type", std::to_string(static_cast<int>(in_send_type))}},
              &raid_nightcat_connect_mgr::onInfoGetAns);
}

bool raid_nightcat_connect_mgr::standard_get() {
  // Once success rewards are loaded nothing is requested again, so false can also mean that the
  // table is already there.
  if (standard_data_mgr::instance().is_reward_succ_exist()) return false;
  return send(packet_enum::RAID_NIGHTCAT_STANDARD_GET_REQ, {}, &raid_nightcat_connect_mgr::onStandardGetAns);
}

bool raid_nightcat_connect_mgr::my_record_get() {
  return send(packet_enum::RAID_NIGHTCAT_RECORD_GET_REQ, {{"uid", uid()}},
              &raid_nightcat_connect_mgr::onMyRecordGetAns);
}

bool raid_nightcat_connect_mgr::ranking_get(int in_start_rank, bool in_is_reset, int in_count) {
  // A reset reopens the ranking before the rank is checked. Without a reset, an earlier empty page
  // blocks further requests, so scrolling past the last page sends nothing.
  if (in_is_reset) {
    is_ranking_get_end_ = false;
  } else if (is_ranking_get_end_) {
    return false;
  }
  if (in_start_rank < 1) return false;
  // A count of 0 or less asks for the default page: start rank 1 with count 0 requests
  // RANKING_COUNT rows from rank 1.
  if (in_count < 1) in_count = RANKING_COUNT;
  return send(packet_enum::RAID_NIGHTCAT_RANKING_GET_REQ,
              {{"start_rank", std::to_string(in_start_rank)}, {"count", std::to_string(in_count)}},
              &raid_nightcat_connect_mgr::onRankingGetAns);
}

bool raid_nightcat_connect_mgr::battle_end(const number* in_damage) {
  // Leaving here comes before the loading display is shown, so there is nothing to take down.
  if (!in_damage || in_damage->is_empty()) return false;
  // The damage has to outlive this call, because onHpGetAns needs it when the HP answer arrives.
  damage_ = *in_damage;
  // One id for this battle's report: every resend of it carries the same, so the server counts
  // it once.
  const std::int64_t draw = util_mgr::instance().random_value(std::int64_t{0}, std::int64_t{1} << 62, false);
  // For uid "u7", a draw of 123 and the first battle this gives "u7-123-1". The counter keeps two
  // battles apart even if the same number were drawn twice.
  attempt_id_ = uid() + "-" + std::to_string(draw) + "-" + std::to_string(++attempt_count_);
  ns_network::session& s = ns_network::session::instance();
  s.show_loading();
  // When the request cannot be sent no handler will run, so the failure path has to be taken from
  // here.
  if (send(packet_enum::RAID_NIGHTCAT_HP_GET_REQ, {{"uid", uid()}}, &raid_nightcat_connect_mgr::onHpGetAns)) {
    return true;
  }
  fail_battle_end();
  return false;
}

bool raid_nightcat_connect_mgr::battle_end_step2(const battle_end_def& in_def) {
  // An empty text stands for a total of zero, which is not reported. The false results here leave
  // the clean-up to onHpGetAns.
  if (in_def.score_view.empty()) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  using equipment_type = ns_equipment::equipment_enum::type;
  const auto& equips = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  // Weapon, armor and badge are read from set 0 of the raid scene when the report is built, not
  // when the battle began.
  const int weapon = equips.get_equipment_index(scene::RAID_NIGHTCAT, 0, equipment_type::WEAPON);
  const int armor = equips.get_equipment_index(scene::RAID_NIGHTCAT, 0, equipment_type::ARMOR);
  const int badge = ns_badge_equip::badge_equip_info_mgr_my::instance().get_badge_index(scene::RAID_NIGHTCAT, 0);
  // If the remaining HP is zero its text is empty, so send leaves the hp field out of the report.
  return send(packet_enum::RAID_NIGHTCAT_END_REQ,
              {{"uid", uid()},
               {"hp", in_def.hp},
               {"score", in_def.score.to_string()},
               {"score_view", in_def.score_view},
               {"damage", in_def.damage},
               {"hero_lv", std::to_string(hero->lv())},
               {"weapon", std::to_string(weapon)},
               {"armor", std::to_string(armor)},
               {"badge", std::to_string(badge)},
               {"attempt", attempt_id_}},
              &raid_nightcat_connect_mgr::onBattleEndAns);
}

// Besides direct callers, onInfoGetAns uses this when it notices that the season has changed.
bool raid_nightcat_connect_mgr::reward_take() {
  return send(packet_enum::RAID_NIGHTCAT_REWARD_TAKE_REQ,
              {{"uid", uid()}, {"db_idx", ns_network::session::instance().str_db_index()}},
              &raid_nightcat_connect_mgr::onRewardTakeAns);
}

// --- answer handlers ---

void raid_nightcat_connect_mgr::onInfoGetAns(const answer_items* in_items) {
  ns_raid::raid_mgr& raid = ns_raid::raid_mgr::instance();
  const std::optional<info_get_ans> ans = info_get_ans::parse(in_items);
  if (!ans || ans->result != 1) {
    raid.set_fail_outgame(scene::RAID_NIGHTCAT, raid_enum::ERROR::MAINTENANCE);
    return;
  }
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  // The old season has to be read before set_season replaces it; otherwise the season comparison
  // further down could never find a difference.
  const int season_before = mgr.season();
  mgr.set_season(ans->season);
  mgr.set_lv(ans->lv);
  // The HP is stored before the battle-start branch because is_monster_dead is asked there. A
  // value that could not be read is passed as null, not as zero.
  mgr.set_monster_hp(ans->monster_hp ? &*ans->monster_hp : nullptr,
                     ans->monster_hp_max ? &*ans->monster_hp_max : nullptr);
  ns_network::session& s = ns_network::session::instance();
  if (!ns_network::session::is_version_ok(util_network::instance().check_version(ans->version, conf::CLIENT_VERSION()))) {
    raid.set_fail_outgame(scene::RAID_NIGHTCAT, raid_enum::ERROR::VERSION);
    s.show_update_minor_popup();
    return;
  }
  raid_nightcat_start_cooltime_info_mgr& start = raid_nightcat_start_cooltime_info_mgr::instance();
  raid_nightcat_end_cooltime_info_mgr& end = raid_nightcat_end_cooltime_info_mgr::instance();
  // One timer is started and the other stopped. A start_sec of 30 runs the start timer for 30
  // seconds; a start_sec of 0 with an end_sec of 600 runs the end timer for 600.
  if (ans->start_sec >= 1) {
    start.start_timer(static_cast<float>(ans->start_sec));
    end.stop_timer();
  } else {
    start.stop_timer();
    end.start_timer(static_cast<float>(ans->end_sec));
  }
  // An end_sec of 0 or less refuses every send type, even when start_sec is positive.
  if (ans->end_sec <= 0) {
    raid.set_fail_outgame(scene::RAID_NIGHTCAT, raid_enum::ERROR::MAINTENANCE);
    return;
  }
  // A stored season below 1 means there is nothing to compare with. Going from season 4 to 5 asks
  // for the reward and dispatches a start failure, so even a battle-start answer opens no battle;
  // 4 followed by 4 carries on.
  if (season_before >= 1 && season_before != ans->season) {
    reward_take();
    raid.dispatch_start_fail();
    return;
  }
  // The branch depends on the type found in the answer, not on one remembered from the request. A
  // raid that has not started is refused first, then a dead monster, and only then does the scene
  // change.
  if (ans->send_type == static_cast<int>(raid_enum::ENABLE_SEND_TYPE::BATTLE_START)) {
    if (ans->start_sec >= 1) {
      raid.set_fail_outgame(scene::RAID_NIGHTCAT, raid_enum::ERROR::NOT_START);
    } else if (mgr.is_monster_dead()) {
      raid.set_fail_outgame(scene::RAID_NIGHTCAT, raid_enum::ERROR::MONSTER_DEAD);
    } else {
      battle_mgr::instance().next_battle_scene(scene::RAID_NIGHTCAT, true);
      ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
      popups.hide(popup::RAID_NIGHTCAT_LOBBY, true);
      popups.hide(popup::RAID_NIGHTCAT_RESULT, true);
      popups.hide(popup::DUNGEON_SELECT, true);
    }
    return;
  }
  // For any other type the stored season, level, HP and timers are updated without a refresh
  // event.
  if (ans->send_type == static_cast<int>(raid_enum::ENABLE_SEND_TYPE::REFRESH)) raid.dispatch_info_refresh();
}

void raid_nightcat_connect_mgr::onStandardGetAns(const answer_items* in_items) {
  const std::optional<standard_get_ans> ans = standard_get_ans::parse(in_items);
  if (!ans || ans->result != 1) {
    ns_network::session::instance().server_error("raid_nightcat_standard_get");
    return;
  }
  standard_data_mgr& s = standard_data_mgr::instance();
  s.init();
  for (const standard_get_ans::row& r : ans->succ) s.add_item(raid_enum::REWARD_TYPE::SUCC, r.rank, &r.reward);
  // Each table is sorted only after all its rows are added, and an empty one is not sorted.
  if (!ans->succ.empty()) s.sort_item_reward_succ();
  for (const standard_get_ans::row& r : ans->fail) s.add_item(raid_enum::REWARD_TYPE::FAIL, r.rank, &r.reward);
  if (!ans->fail.empty()) s.sort_item_reward_fail();
  // Dispatched last, so listeners find both reward tables filled and sorted.
  raid_nightcat_mgr::instance().dispatch_standard_refresh();
}

void raid_nightcat_connect_mgr::onMyRecordGetAns(const answer_items* in_items) {
  const std::optional<record_get_ans> ans = record_get_ans::parse(in_items);
  if (!ans || ans->result != 1) return;
  // A record with another uid is never stored; the player gets an error notice and the previous
  // record stays.
  if (ans->info.uid != uid()) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  mgr.my_info() = ans->info;
  // Must follow the assignment above, which replaces the whole record, including the name that the
  // parsed answer does not carry.
  mgr.my_info().name = game_info_mgr::instance().nickname();
  mgr.dispatch_my_info_refresh();
}

void raid_nightcat_connect_mgr::onRankingGetAns(const answer_items* in_items) {
  const std::optional<ranking_get_ans> ans = ranking_get_ans::parse(in_items);
  if (!ans) return;
  // An empty page closes the ranking until ranking_get is called with a reset. Listeners are not
  // told, so the rows they already show stay as they are.
  if (ans->rows.empty()) {
    is_ranking_get_end_ = true;
    return;
  }
  // The rows belong to this call's local answer, so a listener that needs them later has to copy
  // them.
  raid_nightcat_mgr::instance().dispatch_ranking_refresh(&ans->rows);
}

void raid_nightcat_connect_mgr::onHpGetAns(const answer_items* in_items) {
  const std::optional<hp_get_ans> ans = hp_get_ans::parse(in_items);
  // The damage is tested again because init may have cleared it while the request was under way. A
  // monster HP that is absent or zero also ends the report here.
  if (!ans || is_zero(damage_) || is_zero(ans->monster_hp)) {
    fail_battle_end();
    return;
  }
  // What the client works out is sent as it always was; the server decides from the damage.
  number hp = *ans->monster_hp;
  // With a monster HP of 1000, a damage of 300 and an earlier score of 500, the report carries an
  // HP of 700 and a total of 800. Both sums are made on copies, so damage_ keeps its value for its
  // own field.
  hp.sub(&*damage_, false, true);
  number total = ans->score.value_or(number());
  total.add(&*damage_, true);
  battle_end_def def;
  def.hp = str_all_groups(hp);
  def.score_view = str_all_groups(total);
  def.score = raid_nightcat_mgr::convert_to_score(&total);
  def.damage = str_all_groups(*damage_);
  // A damage below 1 has no text the server could count.
  if (def.damage.empty() || !battle_end_step2(def)) fail_battle_end();
}

void raid_nightcat_connect_mgr::onBattleEndAns(const answer_items* in_items) {
  const std::optional<end_ans> ans = end_ans::parse(in_items);
  if (!ans) {
    fail_battle_end();
    return;
  }
  // The loading display is taken down before the result is shown. If show_result refuses,
  // fail_battle_end calls hide_loading a second time.
  ns_network::session::instance().hide_loading();
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  // Total and rank come from the server's answer, while the damage shown is the one
  // raid_nightcat_mgr holds, not damage_.
  if (!mgr.show_result(&ans->score_total, &mgr.monster_damage(), ans->rank,
                       ans->monster_hp ? &*ans->monster_hp : nullptr)) {
    fail_battle_end();
  }
}

void raid_nightcat_connect_mgr::onRewardTakeAns(const answer_items* in_items) {
  const std::optional<reward_take_ans> ans = reward_take_ans::parse(in_items);
  // A missing or refused answer ends without a popup or an error.
  if (!ans || ans->result != 1) return;
  raid_nightcat_mgr::instance().show_period_result(ans->score ? &*ans->score : nullptr, ans->is_succ, ans->rank,
                                                   ans->lv, &ans->reward);
  // The message box count is asked for only when the reward has a positive amount.
  if (ans->reward.value() > 0) ns_message_box::message_box_connect_mgr::instance().count_get();
}

void raid_nightcat_connect_mgr::fail_battle_end() {
  // The loading display that battle_end put up has to go before the raid is marked as failed, as
  // no later answer will remove it.
  ns_network::session::instance().hide_loading();
  ns_raid::raid_mgr::instance().set_fail_ingame(-1, -1);
}

void raid_nightcat_connect_mgr::init() {
  is_ranking_get_end_ = false;
  // An HP answer that arrives after this finds no damage and ends in fail_battle_end instead of
  // sending a report.
  damage_.reset();
  attempt_id_.clear();
  // Numbering restarts at 1, so ids made before and after this call differ only through the random
  // draw.
  attempt_count_ = 0;
}

}  // namespace ns_raid_nightcat
