/*
 * Draws the season ranking as a podium for ranks 1 to 3, a scrolling list for the ranks below, and
 * the player's own row. The first refresh clears the list and podium and asks for ranks from 1.
 * Each page then arrives through event_ranking_refresh and goes whole to both the list and the
 * podium, which pick out their own ranks. Scrolling near the end asks for the page after the last
 * listed rank, so the list's contents decide what is fetched next. Ranking rows and the player's
 * record are both turned into a ranked, so one set_info draws them all.
 */
#include "src/features/pvp/ui/overview/part_ranking.h"

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/ui/pic/pic_draw.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"

namespace ns_pvp_basic::overview::ranking {

namespace {

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

namespace {

// A ranking row and a record carry the same fields under the same names.
template <class Record>
ranked ranked_of(const Record& in_record) {
  // A template lets two unrelated record types share this copy, and a field missing from either
  // one fails at compile time. soldier1 to soldier3 land in slots 0 to 2, the order the icons are
  // drawn in.
  ranked r;
  r.uid = in_record.uid;
  r.name = in_record.name;
  r.rank = in_record.rank;
  r.score = in_record.score;
  r.hero_lv = in_record.hero_lv;
  r.armor_index = in_record.armor_index;
  r.badge_index = in_record.badge_index;
  r.soldiers[0] = in_record.soldier1;
  r.soldiers[1] = in_record.soldier2;
  r.soldiers[2] = in_record.soldier3;
  return r;
}

}  // namespace

ranked ranked::of(const ranking_data_pvp_basic& in_row) { return ranked_of(in_row); }
ranked ranked::of(const pvp_basic_user_info& in_info) { return ranked_of(in_info); }

void show_soldier_icons(const engine::ref<engine::ui::image> (&in_imgs)[3], const soldier_index (&in_soldiers)[3],
                        const engine::sprites::sprite_ptr& in_empty) {
  for (int i = 0; i < 3; ++i) {
    engine::ui::image* img = in_imgs[i].get();
    // Image and soldier share the index, so a missing image skips its own slot and the others keep
    // their places.
    if (!img) continue;
    engine::sprites::sprite_ptr sprite = ns_unit::soldier::soldier_mgr::instance().get_pic_icon(in_soldiers[i]);
    ns_pic::pic_draw::show_sprite(img, sprite ? sprite : in_empty);
  }
}

void rank_widgets::set_widgets(const widgets& in_w) {
  txt_rank_ = in_w.txt_rank;
  txt_name_ = in_w.txt_name;
  txt_desc_ = in_w.txt_desc;
  pic_hero_ = in_w.pic_hero;
  for (int i = 0; i < 3; ++i) img_soldier_[i] = in_w.img_soldier[i];
  sprite_slot_empty_ = in_w.sprite_slot_empty;
}

// The rank is tested before anything is written, and a default ranked has rank -1, so a player
// without a rank leaves the widgets as they were. Callers pass the result on as the visibility of
// the row or podium place.
bool rank_widgets::set_info(const ranked& in_ranked) {
  if (in_ranked.rank < 1) return false;
  const util_mgr& u = util_mgr::instance();
  if (txt_rank_) txt_rank_->set_text(ns_ranking::ranking_mgr::instance().str_rank(in_ranked.rank));
  if (txt_name_) {
    txt_name_->set_text(lang_mgr::fill_placeholders(
        "{0} {1}", {ns_unit::unit_mgr::instance().str_lv(in_ranked.hero_lv),
                    u.escape_rich_text(util_lang::instance().str_name_brief(in_ranked.name, 10))}));
  }
  if (txt_desc_) txt_desc_->set_text(ns_pvp::pvp_mgr::instance().str_score(in_ranked.score));
  if (pic_hero_) pic_hero_->set_info(in_ranked.armor_index, in_ranked.badge_index);
  show_soldier_icons(img_soldier_, in_ranked.soldiers, sprite_slot_empty_);
  return true;
}

bool item::refresh() {
  if (!data() || !rank_item_) return false;
  return rank_item_->set_info(ranked::of(data()->ranking_data));
}

// Ranks 1 to 3 are left to set_ranker. A page with ranks 1 to 20 thus adds 17 rows, 4 to 20. Rows
// are appended in the order given, and last_rank relies on that order to find where the next page
// starts.
bool list::make_items(const pvp_basic_mgr::rows<ranking_data_pvp_basic>& in_rows) {
  if (!in_rows || in_rows->empty() || !data_items()) return false;
  for (const ranking_data_pvp_basic& row : *in_rows) {
    if (row.rank > 3) AddDataItem(std::make_shared<item_data>(row));
  }
  ViewUpdate(true);
  return true;
}

int list::last_rank() const {
  const auto* rows = data_items();
  return rows && !rows->empty() ? rows->back()->rank() : -1;
}

void part_ranking::set_widgets(const widgets& in_w) {
  txt_title_ = in_w.txt_title;
  txt_record_ = in_w.txt_record;
  list_ = in_w.rows;
  my_record_ = in_w.my_record;
  for (int i = 0; i < 3; ++i) ranker_[i] = in_w.ranker[i];
}

void part_ranking::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_record_.get(), "txt_record");
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, my_record_.get(), "my_record");
  if (txt_title_) {
    txt_title_->set_text(lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("'{0}'", 0, text("PVP_BATTLE_RANKING_TITLE")),
                                                    0, ns_pvp::pvp_mgr::instance().str_name(ns_pvp::pvp_enum::index::BASIC)));
  }
  // The own row stays hidden until refresh_my_info finds a rank of at least 1 to show.
  u.set_visible_obj(my_record_.get(), false);
}

bool part_ranking::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.add(this, &part_ranking::onMyInfoRefresh);
  pvp_basic_mgr::instance().event_ranking_refresh.add(this, &part_ranking::onRankingRefresh);
  // The scroll event belongs to the list, so set_widgets must have supplied the list before this
  // runs, and the same list must still be set when remove_event takes the handler off.
  if (list_) list_->event_first_item_changed.add(this, &part_ranking::onListFirstItemChanged);
  return true;
}

bool part_ranking::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.remove(this, &part_ranking::onMyInfoRefresh);
  pvp_basic_mgr::instance().event_ranking_refresh.remove(this, &part_ranking::onRankingRefresh);
  if (list_) list_->event_first_item_changed.remove(this, &part_ranking::onListFirstItemChanged);
  return true;
}

bool part_ranking::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    // make_items appends, so rows from an earlier showing have to go before page one is asked for
    // again. The podium is hidden as well, because set_ranker shows a place only when a row for it
    // arrives.
    if (list_) list_->reset_list();
    reset_ranker();
    pvp_basic_connect_mgr::instance().ranking_get(1, true);
  }
  refresh_my_info();
  return true;
}

bool part_ranking::refresh_my_info() {
  const pvp_basic_user_info& info = pvp_basic_mgr::instance().my_info();
  // set_info runs first as the argument and its result decides whether the own row is visible, so
  // a rank below 1 hides it. The rank line below is written in either case.
  if (my_record_) util_mgr::instance().set_visible_obj(my_record_.get(), my_record_->set_info(ranked::of(info)));
  if (txt_record_) {
    txt_record_->set_text(lang_mgr::fill_placeholder(text("PVP_BATTLE_RANKING_RECORD"), 0,
                                                     ns_ranking::ranking_mgr::instance().str_rank(info.rank)));
  }
  return true;
}

bool part_ranking::reset_ranker() {
  for (const auto& place : ranker_) util_mgr::instance().set_visible_obj(place.get(), false);
  return true;
}

// Rank 2 goes to ranker_[1]. Places whose rank is not among the rows are left alone, so a later
// page with ranks 21 to 40 does not disturb the podium.
bool part_ranking::set_ranker(const pvp_basic_mgr::rows<ranking_data_pvp_basic>& in_rows) {
  if (!in_rows) return false;
  for (const ranking_data_pvp_basic& row : *in_rows) {
    if (row.rank < 1 || row.rank > 3) continue;
    rank_widgets* place = ranker_[row.rank - 1].get();
    if (place) util_mgr::instance().set_visible_obj(place, place->set_info(ranked::of(row)));
  }
  return true;
}

// The event also carries the scene it was raised for, and info for another scene is ignored.
void part_ranking::onMyInfoRefresh(ns_scene::scene_enum::index in_scene) {
  if (in_scene == ns_scene::scene_enum::index::PVP_BASIC) refresh_my_info();
}

void part_ranking::onRankingRefresh(pvp_basic_mgr::rows<ranking_data_pvp_basic> in_rows) {
  if (list_) list_->make_items(in_rows);
  set_ranker(in_rows);
}

void part_ranking::onListFirstItemChanged(int in_first_index, int in_last_index, bool in_is_move_to_first) {
  if (!list_ || in_is_move_to_first) return;
  const int count = list_->data_count();
  // Taking the last index plus the span of the shown window looks one window ahead. With rows 10
  // to 16 shown the sum is 22: a list of 22 rows asks for more, and one of 23 does not yet.
  if (count < 1 || in_last_index + (in_last_index - in_first_index) < count) return;
  const int last = list_->last_rank();
  // With rank 20 as the last row the request starts at 21. The test above it keeps out the -1 that
  // last_rank gives for a list without rows.
  if (last > 0) pvp_basic_connect_mgr::instance().ranking_get(last + 1, false);
}

}  // namespace ns_pvp_basic::overview::ranking
