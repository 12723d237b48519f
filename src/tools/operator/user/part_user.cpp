/*
 * Fetches a player through two chained requests and turns the loaded stores into lines of text. A
 * nickname request answers with a uid and database index, which feed the save request; its answer
 * goes through load_player_save into the process-wide stores. The sub-pages hold no player data of
 * their own: each has a builder function that reads those stores when the page refreshes. One
 * table ties tab, label and builder together, and its order must match the type enum.
 */
#include "src/tools/operator/user/part_user.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/tools/operator/op_packet_enum.h"
#include "src/tools/operator/op_tool_mgr.h"
#include "src/tools/operator/user/player_save_loader.h"

namespace ns_op_tool::user {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;

// One row of the tab table. The builder is a plain function pointer, so it takes no page or player
// argument and must find everything through the singletons.
struct sub_tab {
  part_user::type type;
  const char* object_name;
  const char* label;
  part_lines::build_fn build;
};

using equipment_type = ns_equipment::equipment_enum::type;

// Maps a grade to its letter by position, so the array must follow the enum's numeric order: 0
// gives "E", 3 gives "B", 5 gives "S". Values outside the array, such as -1 or 6, give "NONE"
// instead of reading past it.
const char* grade_name(ns_equipment::equipment_enum::grade in_grade) {
  static const char* const NAMES[] = {"E", "D", "C", "B", "A", "S"};
  const int g = static_cast<int>(in_grade);
  return g >= 0 && g < static_cast<int>(std::size(NAMES)) ? NAMES[g] : "NONE";
}

// The owned items of one equipment type, in the order of its index list.
std::vector<std::string> equipment_lines(equipment_type in_type) {
  std::vector<std::string> out;
  const ns_equipment::equipment_info_mgr* mine =
      ns_equipment::equipment_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  const ns_equipment::equipment_info_struct* owned = mine ? mine->get_item(in_type) : nullptr;
  // A missing manager and a missing entry for this type both end here, so the page is empty rather
  // than failing.
  if (!owned) return out;
  for (int index : owned->index_list()) {
    const auto item = owned->get_info_using_equipment_index(index);
    if (!item) continue;
    std::string line = item->name();
    // Armor lines leave out grade, star and card, giving name | lv | awakening. The other types
    // have six fields, for example "Bow | B | 3 | 12 | 40 | 2" for grade 3, star 3, 12 cards, lv
    // 40 and awakening 2.
    if (in_type != equipment_type::ARMOR) {
      // The std::string wrapper is needed because grade_name returns a const char*, and two C
      // strings cannot be joined with +.
      line += std::string(" | ") + grade_name(item->grade()) + " | " + std::to_string(item->star()) + " | " +
              util_mgr::instance().str_num(item->card());
    }
    line += " | " + util_mgr::instance().str_num(item->lv()) + " | " + util_mgr::instance().str_num(item->awakening());
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> weapon_lines() { return equipment_lines(equipment_type::WEAPON); }
std::vector<std::string> acc_lines() { return equipment_lines(equipment_type::ACCESSORY); }
std::vector<std::string> armor_lines() { return equipment_lines(equipment_type::ARMOR); }

std::string grouped(std::int64_t in_value) { return util_mgr::instance().str_num(in_value); }

// One line an owned entry of the store, in the order first received; none without the store.
template <class Store, class Line>
std::vector<std::string> owned_lines(const Store* in_store, Line in_line) {
  std::vector<std::string> out;
  if (!in_store) return out;
  for (const auto index : in_store->index_list()) {
    // An index whose item cannot be found is skipped, so in_line may use its item without a null
    // check.
    if (const auto item = in_store->get_item(index)) out.push_back(in_line(index, *item));
  }
  return out;
}

constexpr auto MY_TEAM = ns_team::team_enum::team_type::MY_TEAM;

// The owned soldiers: name | star | spare cards | lv | awakening.
std::vector<std::string> soldier_lines() {
  const ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  return owned_lines(ns_unit::soldier::soldier_info_mgr::get_info_mgr(MY_TEAM), [&](auto index, const auto& s) {
    return soldiers.str_name(index) + " | " + std::to_string(s.star()) + " | " + grouped(s.card()) + " | " +
           grouped(s.lv()) + " | " + grouped(s.awakening());
  });
}

// The owned trophies: name | star (of its table row; blank without one) | spare cards | lv.
std::vector<std::string> trophy_lines() {
  const ns_trophy::trophy_mgr& trophies = ns_trophy::trophy_mgr::instance();
  return owned_lines(ns_trophy::trophy_info_mgr::get_info_mgr(MY_TEAM), [&](int index, const auto& t) {
    const auto row = trophies.get_data(index);
    // A trophy without a table row keeps its empty star field, so the later fields stay in
    // position: "Cup |  | 5 | 2" for 5 cards at lv 2.
    return trophies.str_name(index) + " | " + (row ? std::to_string(row->star) : std::string()) + " | " +
           grouped(t.count()) + " | " + grouped(t.lv());
  });
}

// The owned collections: name | cards | lv.
std::vector<std::string> collection_lines() {
  const ns_collection::collection_mgr& collections = ns_collection::collection_mgr::instance();
  return owned_lines(ns_collection::collection_info_mgr::get_info_mgr(MY_TEAM), [&](auto index, const auto& c) {
    return collections.str_name(index) + " | " + grouped(c.count()) + " | " + grouped(c.lv());
  });
}

// Rows must stand in the order of part_user::type, starting at BASIC. The constructor makes one
// page per row, and lines() uses the enum value directly as the page index, so a swapped row would
// return another tab's text.
const sub_tab SUB_TABS[] = {
    {part_user::type::BASIC, "item_basic", "기본 정보", &part_user::basic_lines},
    {part_user::type::GOODS, "item_goods", "재화", &part_user::goods_lines},
    {part_user::type::STAGE, "item_stage", "스테이지", &part_user::stage_lines},
    {part_user::type::WEAPON, "item_weapon", "무기", &weapon_lines},
    {part_user::type::ACC, "item_acc", "장신구", &acc_lines},
    {part_user::type::ARMOR, "item_armor", "갑옷", &armor_lines},
    {part_user::type::SOLDIER, "item_soldier", "동료", &soldier_lines},
    {part_user::type::TROPHY, "item_trophy", "유물", &trophy_lines},
    {part_user::type::COLLECTION, "item_collection", "전리품", &collection_lines},
};

}  // namespace

part_user::part_user() {
  pages_.reserve(std::size(SUB_TABS));
  for (const sub_tab& t : SUB_TABS) pages_.emplace_back(t.build);
  // A second loop, because the tabs receive the pages' addresses: these are taken only once the
  // vector is full. Adding a page afterwards could reallocate it and leave those pointers
  // dangling.
  for (std::size_t i = 0; i < std::size(SUB_TABS); ++i) {
    tabs_.add(static_cast<int>(SUB_TABS[i].type), SUB_TABS[i].object_name, SUB_TABS[i].label, &pages_[i]);
  }
}

// Only the first call selects a tab, BASIC; later calls return true and leave the operator's
// selection and the built lines alone. The flag is cleared before selecting, so a failed selection
// is not retried by the next call.
bool part_user::refresh() {
  if (!is_first_refresh) return true;
  is_first_refresh = false;
  return tabs_.select(static_cast<int>(type::BASIC));
}

// Expects a real sub-page: END equals the number of pages and would index past the vector. The
// text is that of the page's last refresh, empty before the first one.
const std::vector<std::string>& part_user::lines(type in_type) const {
  return pages_[static_cast<std::size_t>(in_type)].lines;
}

// Starts the chain. An empty nickname returns false and sends nothing; otherwise the result is
// that of send_packet, while the player's data comes through the callback.
bool part_user::send_uid_get(const std::string& in_nickname) {
  if (in_nickname.empty()) return false;
  lib_network::data_list fields;
  fields.add_item("nickname", in_nickname);
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::OP_TOOL_UID_GET_USING_NICKNAME_REQ, &fields,
      guarded([this](const std::vector<std::string>* a) { on_uid_get_ans(a); }), false, true);
}

bool part_user::send_save_data_get(const std::string& in_uid, int in_db_idx) {
  // Index 0 is valid and is what loading by uid passes. A negative index means none is known and
  // is refused before a packet is built.
  if (in_uid.empty() || in_db_idx < 0) return false;
  lib_network::data_list fields;
  fields.add_item("uid", in_uid);
  fields.add_item("db_idx", std::to_string(in_db_idx));
  return op_tool_mgr::instance().send_packet(
      op_packet_enum::OP_TOOL_LOAD_REQ, &fields,
      guarded([this](const std::vector<std::string>* a) { on_save_data_get_ans(a); }), false, true);
}

void part_user::on_uid_get_ans(const std::vector<std::string>* in_items) {
  // Besides refusing failed answers, this guards the dereferences below, which rely on
  // answer_result not giving 1 for a null list.
  if (answer_result(in_items) != 1) return;
  const std::string uid = in_items->size() > 2 ? (*in_items)[2] : std::string();
  // The uid is item 2 and the index item 3. An answer of only three items gives -1, which
  // send_save_data_get refuses, so no load request follows.
  const int db_idx = in_items->size() > 3 ? parse_int((*in_items)[3]) : -1;
  send_save_data_get(uid, db_idx);
}

void part_user::on_save_data_get_ans(const std::vector<std::string>* in_items) {
  // Read before the result is checked, hence its own null test. A null or short answer becomes an
  // empty save and fails below, as does the text "-1".
  const std::string save = in_items && in_items->size() > 2 ? (*in_items)[2] : std::string();
  if (answer_result(in_items) != 1 || save.empty() || save == "-1") {
    error_notice = "onSaveDataGetAns fail";
    return;
  }
  std::string reason;
  if (!load_player_save(save, &reason)) {
    error_notice = "the save could not be loaded: " + reason;
    log_mgr::instance().log(TAG, error_notice);
    return;
  }
  error_notice.clear();
  const game_info_mgr& info = game_info_mgr::instance();
  // The input fields are refilled from the loaded stores, so after a load by uid the nickname also
  // matches the player shown.
  input_nickname = info.nickname();
  input_uid = info.uid();
  // Selecting the current tab again rebuilds its lines, which would otherwise still show the
  // previous player. The other pages keep their old lines until they are selected; a negative
  // current() means no tab is selected yet.
  if (tabs_.current() >= 0) tabs_.select(tabs_.current());
}

std::vector<std::string> part_user::basic_lines() {
  const game_info_mgr& info = game_info_mgr::instance();
  const ns_record::record_info_mgr& record = ns_record::record_info_mgr::instance();
  return {"닉네임 : " + info.nickname(),
          "uid : " + info.uid_seperate(),
          "동료 소환 : " + grouped(record.pick_normal_soldier_count()),
          "무기 소환 : " + grouped(record.pick_normal_equipment_weapon_count()),
          "장신구 소환 : " + grouped(record.pick_normal_equipment_acc_count()),
          "전리품 소환 : " + grouped(record.pick_normal_trophy_count())};
}

std::vector<std::string> part_user::goods_lines() {
  std::vector<std::string> out;
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  // Walks the goods types by number, 0 to 20 inclusive, leaving out CASH. A type added beyond 20
  // needs this bound raised to appear.
  for (int t = 0; t <= 20; ++t) {
    const auto type = static_cast<goods_type>(t);
    if (type == goods_type::CASH) continue;
    // Types 14 to 18 get no name, so their lines begin with " : "; 13 and 19 are still named.
    const bool named = t < 14 || t > 18;
    const std::string name = named ? goods.str_goods(type) : std::string();
    std::string value;
    // Infinity goods are read and formatted through their own calls, since their amounts are a
    // different number type from the plain counts.
    if (ns_goods::goods_mgr::is_infinity_goods(type)) {
      value = lib_infinity_number::util_infinity_number::instance().str_num(wallet.get_goods_infinity(type));
    } else {
      value = grouped(wallet.get_goods(type));
    }
    out.push_back(name + " : " + value);
  }
  return out;
}

std::vector<std::string> part_user::stage_lines() {
  std::vector<std::string> out;
  const ns_stage::stage_info_mgr& stages = ns_stage::stage_info_mgr::instance();
  // Levels start at 1 and include MAX_LV. Levels without an entry leave no line, so a line's
  // position is not its level.
  for (int lv = 1; lv <= ns_stage::stage_enum::MAX_LV; ++lv) {
    const auto entry = stages.get_item(lv);
    if (!entry) continue;
    out.push_back("lv " + std::to_string(entry->lv()) + " : chapter " + std::to_string(entry->chapter));
  }
  return out;
}

}  // namespace ns_op_tool::user
