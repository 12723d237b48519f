/*
 * Shows the season ranking page by page, with a podium, a scrolling list and the player's own
 * record. The first refresh clears the board and requests the rows from rank 1; the answer arrives
 * through event_ranking_refresh, is converted to the shared rank_entry form and is handed to the
 * board. Scrolling the list makes the board name the next rank to load, which leads to another
 * request and the same path again. The own record takes a separate way, read from
 * raid_nightcat_mgr on every refresh and whenever its event fires.
 */
#include "src/features/raid/ui/raid_ranking_page.h"

#include "engine/resources/templates.h"
#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"

namespace ns_raid_nightcat::overview::ranking {

namespace {

using kit = popup_template_kit;
using ns_ranking::manage::rank_entry;

std::string str_score(const lib_infinity_number::infinity_number* in_score) {
  return in_score ? lib_infinity_number::util_infinity_number::instance().str_num(in_score) : std::string();
}

}  // namespace

rank_entry to_entry(const ranking_data_raid_nightcat& in_row) {
  rank_entry e;
  e.uid = in_row.uid();
  e.name = in_row.name();
  e.rank = in_row.rank();
  e.hero_lv = in_row.hero_lv();
  e.desc = str_score(&in_row.score());
  e.weapon_index = in_row.weapon_index();
  e.armor_index = in_row.armor_index();
  e.badge_index = static_cast<int>(in_row.badge_index());
  return e;
}

// The own record is turned into the same form as a ranking row, so the ranking widgets can draw
// both. Its score is optional, and a missing one gives an empty text, unlike the "0" on the STAGE
// page.
rank_entry to_entry(const raid_nightcat_user_info& in_record) {
  rank_entry e;
  e.uid = in_record.uid;
  e.name = in_record.name;
  e.rank = in_record.rank;
  e.hero_lv = in_record.user_lv;
  e.desc = in_record.score ? str_score(&*in_record.score) : std::string();
  e.weapon_index = in_record.weapon_index;
  e.armor_index = in_record.armor_index;
  e.badge_index = static_cast<int>(in_record.badge_index);
  return e;
}

void part_ranking::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_record_ = in_widgets.txt_record;
  list_ = in_widgets.rows;
  record_ = in_widgets.record;
  for (int i = 0; i < 3; ++i) podium_[i] = in_widgets.podium[i];
}

// Built anew from the held widgets on each call and returned by value, so anything that must
// outlast a call has to live in the widgets, not in the board.
ns_ranking::manage::rank_board part_ranking::board() const {
  return ns_ranking::manage::rank_board{list_.get(), {podium_[0].get(), podium_[1].get(), podium_[2].get()}};
}

void part_ranking::init() {
  const lang_mgr& lang = lang_mgr::instance();
  // The title text in single quotes, the raid's name put in.
  const std::string quoted = lang_mgr::fill_placeholders("'{0}'", {lang.get_text("PVP_BATTLE_RANKING_TITLE")});
  const std::string name = ns_raid::raid_mgr::instance().str_name(ns_raid::raid_enum::index::NIGHT_CAT);
  // This second pass fills the placeholder that the title text itself brought in. A title of "{0}
  // top" is first quoted as "'{0} top'", and only then does the raid's name replace {0}.
  util_mgr::instance().set_text(txt_title_.get(), lang_mgr::fill_placeholders(quoted, {name}), "");
}

bool part_ranking::add_event() {
  if (!part_abstract::add_event()) return false;
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  mgr.event_my_info_refresh.add(this, &part_ranking::onMyInfoRefresh);
  mgr.event_ranking_refresh.add(this, &part_ranking::onRankingRefresh);
  // The list has to be set by set_widgets() before this runs; otherwise scrolling is never
  // subscribed and no further pages are requested.
  if (list_) list_->event_first_item_changed.add(this, &part_ranking::onListFirstItemChanged);
  return true;
}

bool part_ranking::remove_event() {
  if (!part_abstract::remove_event()) return false;
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  mgr.event_my_info_refresh.remove(this, &part_ranking::onMyInfoRefresh);
  mgr.event_ranking_refresh.remove(this, &part_ranking::onRankingRefresh);
  if (list_) list_->event_first_item_changed.remove(this, &part_ranking::onListFirstItemChanged);
  return true;
}

bool part_ranking::refresh(const obj_list&) {
  // Later refreshes keep the rows already loaded and redraw only the own record. The reset comes
  // before the request so that the answer fills an empty board.
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    board().reset();
    raid_nightcat_connect_mgr::instance().ranking_get(1, true, -1);
  }
  refresh_my_info();
  return true;
}

void part_ranking::dispose() {
  remove_event();
  part_abstract::dispose();
}

void part_ranking::refresh_my_info() {
  const raid_nightcat_user_info& mine = raid_nightcat_mgr::instance().my_info();
  const rank_entry e = to_entry(mine);
  if (record_) record_->set_info(&e);
  const std::string line = lang_mgr::fill_placeholders(lang_mgr::instance().get_text("PVP_BATTLE_RANKING_RECORD"),
                                                       {ns_ranking::ranking_mgr::instance().str_rank(mine.rank)});
  util_mgr::instance().set_text(txt_record_.get(), line, "");
}

void part_ranking::onMyInfoRefresh() { refresh_my_info(); }

void part_ranking::onRankingRefresh(const std::vector<ranking_data_raid_nightcat>& in_rows) {
  std::vector<rank_entry> rows;
  for (const ranking_data_raid_nightcat& r : in_rows) {
    // Rows without a rank of at least 1 are dropped: ranks 0, 5 and 6 leave only 5 and 6. If
    // nothing remains, the board is left as it is.
    if (r.rank() >= 1) rows.push_back(to_entry(r));
  }
  if (!rows.empty()) board().show_page(rows);
}

void part_ranking::onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first) {
  const int next = board().next_page_rank(in_first, in_last, in_is_move_to_first);
  // A result of 0 or less means there is nothing to load for this scroll position. The second
  // argument is true only for the first page's request in refresh().
  if (next > 0) raid_nightcat_connect_mgr::instance().ranking_get(next, false, -1);
}

part_ranking* part_ranking::make(engine::game_object* in_content) {
  using builders = ns_ranking::manage::rank_builders;
  auto* page = kit::make_box(in_content, "part_ranking", {0.0f, -40.0f}, {1000.0f, 620.0f});
  widgets w;
  w.txt_title = kit::make_text(page, "txt_title", {0.0f, 290.0f}, {600.0f, 40.0f}, kit::CENTRED);
  w.txt_record = kit::make_text(page, "txt_record", {0.0f, 250.0f}, {600.0f, 36.0f}, kit::CENTRED);
  const char* names[3] = {"ranker_1st", "ranker_2nd", "ranker_3rd"};
  // First place stands in the middle and 20 higher than the others, with second to its left and
  // third to its right. The order must match names, since both arrays are read with the same
  // index.
  const engine::vec2 at[3] = {{0.0f, 100.0f}, {-300.0f, 80.0f}, {300.0f, 80.0f}};
  for (int i = 0; i < 3; ++i) w.podium[i] = builders::make_ranker(page, names[i], at[i], false);
  // The rows' box starts below the podium, which takes its own taps.
  w.rows = kit::make_list<ns_ranking::manage::list>(page, ITEM_TEMPLATE, {0.0f, -160.0f}, {780.0f, 180.0f});
  w.record = builders::make_my_record(page, {0.0f, -285.0f}, false);
  auto* part = page->add_component<part_ranking>();
  part->set_widgets(w);
  return part;
}

// Called from the lobby's register_templates(); the list made above refers to its rows by this
// template name.
void part_ranking::register_templates() {
  engine::templates::add(ITEM_TEMPLATE, &ns_ranking::manage::item::build_texts);
}

}  // namespace ns_raid_nightcat::overview::ranking
