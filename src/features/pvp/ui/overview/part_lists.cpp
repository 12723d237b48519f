/*
 * Fills two lobby pages, past champions and the player's own battles, from rows the server sends.
 * Each part's refresh sends its request once, guarded by a flag, and the rows come back later
 * through a pvp_basic_mgr event that the part subscribes to in add_event. The handler passes them
 * to the list, which wraps each row in an item_data, and item::refresh then writes that row into
 * the widgets. Champions are appended to what the list holds, while battles replace it. Widgets
 * come in through set_widgets and may be null, so they are tested before use.
 */
#include "src/features/pvp/ui/overview/part_lists.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/ui/overview/part_ranking.h"
#include "src/features/pvp/ui/pvp_basic_texts.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"

namespace ns_pvp_basic::overview {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
std::string mode_name() { return ns_pvp::pvp_mgr::instance().str_name(ns_pvp::pvp_enum::index::BASIC); }
std::string str_score(int in_score) { return ns_pvp::pvp_mgr::instance().str_score(in_score); }
// "'<title>'" with the mode's name.
std::string quoted_title(const char* in_key) {
  // The inner call puts the title between the quotes, and the outer call then fills the "{0}" that
  // the title itself carries. A title "{0} log" becomes "'{0} log'" first and then "'<mode> log'",
  // so the two fills cannot trade places.
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("'{0}'", 0, text(in_key)), 0, mode_name());
}

}  // namespace

// ---- Hall of fame.

namespace hof {

void item::set_widgets(const widgets& in_w) {
  txt_period_ = in_w.txt_period;
  txt_score_ = in_w.txt_score;
  txt_record_ = in_w.txt_record;
  txt_name_ = in_w.txt_name;
  pic_hero_ = in_w.pic_hero;
  for (int i = 0; i < 3; ++i) img_soldier_[i] = in_w.img_soldier[i];
  sprite_slot_empty_ = in_w.sprite_slot_empty;
}

bool item::refresh() {
  if (!data()) return false;
  const hall_of_fame_data& row = data()->data;
  const util_mgr& u = util_mgr::instance();
  if (txt_period_) txt_period_->set_text(lang_mgr::fill_placeholder(text("PVP_BASIC_CHAMPION"), 0, u.str_num(row.period)));
  if (txt_score_) txt_score_->set_text(str_score(row.score));
  if (txt_record_) txt_record_->set_text(ui::str_win_lose4(row.win, row.lose));
  // The name is shortened before it is escaped, so the limit of 10 applies to the name as the
  // player wrote it and the cut cannot land inside an escape.
  if (txt_name_) {
    txt_name_->set_text(lang_mgr::fill_placeholders(
        "{0} {1}", {ns_unit::unit_mgr::instance().str_lv(row.hero_lv),
                    u.escape_rich_text(util_lang::instance().str_name_brief(row.name, 10))}));
  }
  if (pic_hero_) pic_hero_->set_info(row.armor_index, row.badge_index);
  // The row holds its soldiers as three separate fields, while show_soldier_icons takes an array
  // of exactly three, matched to the images by index.
  const soldier_index soldiers[3] = {row.soldier1, row.soldier2, row.soldier3};
  ranking::show_soldier_icons(img_soldier_, soldiers, sprite_slot_empty_);
  return true;
}

// Nothing is recycled and periods are not compared, so a call has to bring rows the list does not
// hold yet. Null rows add nothing, but the view is still updated and the result is true.
bool list::make_items(const pvp_basic_mgr::rows<hall_of_fame_data>& in_rows) {
  if (!data_items()) return false;
  if (in_rows) {
    for (const hall_of_fame_data& row : *in_rows) AddDataItem(std::make_shared<item_data>(row));
  }
  ViewUpdate(true);
  return true;
}

int list::last_period() const {
  const auto* rows = data_items();
  return rows && !rows->empty() ? rows->back()->period() : -1;
}

// The handler is added only when the base accepts the call, and remove_event has the same gate, so
// adding and removing stay paired. Both must name the same object and method.
bool part_hall_of_fame::add_event() {
  if (!part_abstract::add_event()) return false;
  pvp_basic_mgr::instance().event_hall_of_fame_refresh.add(this, &part_hall_of_fame::onHallOfFameRefresh);
  return true;
}

bool part_hall_of_fame::remove_event() {
  if (!part_abstract::remove_event()) return false;
  pvp_basic_mgr::instance().event_hall_of_fame_refresh.remove(this, &part_hall_of_fame::onHallOfFameRefresh);
  return true;
}

// The flag is set before the request goes out, so a second call returns false even while the
// answer is still on its way. Because the list appends, a repeated request would show the
// champions twice.
bool part_hall_of_fame::refresh(const obj_list&) {
  if (did_refresh_) return false;
  did_refresh_ = true;
  pvp_basic_connect_mgr::instance().hall_of_fame_get(FIRST_PERIOD, true);
  return true;
}

void part_hall_of_fame::onHallOfFameRefresh(pvp_basic_mgr::rows<hall_of_fame_data> in_rows) {
  if (list_) list_->make_items(in_rows);
}

}  // namespace hof

// ---- Battle history.

namespace battle_result {

void item::set_widgets(const widgets& in_w) {
  txt_result_ = in_w.txt_result;
  txt_score_ = in_w.txt_score;
  txt_attack_type_ = in_w.txt_attack_type;
  txt_enemy_ = in_w.txt_enemy;
  txt_time_ = in_w.txt_time;
}

bool item::refresh() {
  if (!data()) return false;
  const battle_result_data& row = data()->data;
  const std::string& uid = game_info_mgr::instance().uid();
  if (uid.empty()) return false;
  bool is_attack = false;
  int own_score = 0;
  int own_diff = 0;
  int enemy_score = 0;
  // The left side of a record is the attacker. If the player's uid is on the right with score
  // 1200, change -15, and the left has 1300, the row reads as a defense, lost, own score 1200 and
  // enemy score 1300.
  if (uid == row.left_uid) {
    is_attack = true;
    own_score = row.left_score;
    own_diff = row.left_score_diff;
    enemy_score = row.right_score;
  } else if (uid == row.right_uid) {
    own_score = row.right_score;
    own_diff = row.right_score_diff;
    enemy_score = row.left_score;
  } else {
    return false;
  }
  const util_mgr& u = util_mgr::instance();
  // The outcome comes from the sign of the player's own score change, as no result field is read
  // here. A change of 0 is therefore shown as a loss.
  const bool won = own_diff > 0;
  if (txt_result_) {
    txt_result_->set_text(text(won ? "WIN2" : "LOSE2"));
    u.set_color(txt_result_.get(), won ? "#00FFCC" : "#CC33CC");
  }
  if (txt_attack_type_) txt_attack_type_->set_text(text(is_attack ? "TAB_ATTACK" : "TAB_DEFENSE"));
  if (txt_score_) txt_score_->set_text(lang_mgr::fill_placeholders("{0}({1})", {str_score(own_score), ui::str_score_change(own_diff)}));
  if (txt_enemy_) {
    txt_enemy_->set_text(lang_mgr::fill_placeholders("{0}({1})", {u.escape_rich_text(row.enemy_name), str_score(enemy_score)}));
  }
  if (txt_time_) txt_time_->set_text(u.escape_rich_text(row.time));
  return true;
}

bool list::make_items(const pvp_basic_mgr::rows<battle_result_data>& in_rows) {
  if (!data_items()) return false;
  // Recycling comes before the test for rows, so a null or empty answer clears the old history and
  // still counts as success.
  RecycleAll();
  if (!in_rows || in_rows->empty()) return true;
  for (const battle_result_data& row : *in_rows) AddDataItem(std::make_shared<item_data>(row));
  ViewUpdate(true);
  return true;
}

void part_battle_result::set_widgets(engine::ui::text* in_txt_title, engine::ui::text* in_txt_record, list* in_list) {
  txt_title_ = in_txt_title;
  txt_record_ = in_txt_record;
  list_ = in_list;
}

// A missing widget does not stop init, which is why the title is tested again before it is
// written.
void part_battle_result::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_record_.get(), "txt_record");
  u.check_null(TAG, list_.get(), "list");
  if (txt_title_) txt_title_->set_text(quoted_title("PVP_BATTLE_RESULT_TITLE"));
}

bool part_battle_result::add_event() {
  if (!part_abstract::add_event()) return false;
  pvp_basic_mgr::instance().event_battle_result_refresh.add(this, &part_battle_result::onBattleResultRefresh);
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.add(this, &part_battle_result::onMyInfoRefresh);
  return true;
}

bool part_battle_result::remove_event() {
  if (!part_abstract::remove_event()) return false;
  pvp_basic_mgr::instance().event_battle_result_refresh.remove(this, &part_battle_result::onBattleResultRefresh);
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.remove(this, &part_battle_result::onMyInfoRefresh);
  return true;
}

// The record line does not wait for the history request. It is drawn from the player info held
// now, and onMyInfoRefresh draws it again when newer info arrives.
bool part_battle_result::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    pvp_basic_connect_mgr::instance().battle_result_get();
  }
  set_record();
  return true;
}

// Reads my_info afresh at each call and keeps no copy, so it can be called at any time. The result
// is false only when the text widget is missing.
bool part_battle_result::set_record() {
  if (!txt_record_) return false;
  const pvp_basic_user_info& info = pvp_basic_mgr::instance().my_info();
  txt_record_->set_text(lang_mgr::fill_placeholder(text("PVP_BATTLE_RESULT_RECORD"), 0, ui::str_win_lose(info.win, info.lose)));
  return true;
}

void part_battle_result::onBattleResultRefresh(pvp_basic_mgr::rows<battle_result_data> in_rows) {
  if (list_) list_->make_items(in_rows);
}

}  // namespace battle_result

}  // namespace ns_pvp_basic::overview
