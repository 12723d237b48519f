/*
 * Fills the raid lobby's pages from state that the managers hold, and turns taps and the Return
 * key into requests. Showing the lobby draws the STAGE page at once and then asks for fresh data;
 * pages that subscribe in add_event() redraw just the lines an event concerns. Each level has its
 * own part_base registry: the lobby's switches the three main pages, and the RULE page's switches
 * its text and two reward tables. init() has to build a registry before a page can be selected,
 * and a page has to be selected before it is refreshed. The did_click_ lock is shared by tab taps,
 * the start button and the Return key.
 */
#include "src/features/raid/ui/overview/raid_nightcat_overview.h"

#include "src/features/deck/deck_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/raid_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/team_enum.h"

namespace ns_raid_nightcat::overview {

namespace {

using goods = ns_goods::goods_enum::goods_type;
using popup_index = ns_popup::popup_enum::index;
using ns_raid::raid_enum;

void click_sound() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// Null in gives null out, so lookups can be chained: in the lobby's init(), a missing "contents"
// makes "content" and "tab" null as well instead of failing midway.
engine::transform* child(engine::transform* in_parent, const char* in_name) {
  if (!in_parent) return nullptr;
  engine::game_object* obj = util_mgr::instance().find_game_obj(in_parent, in_name);
  return obj ? &obj->transform() : nullptr;
}

}  // namespace

// ---- STAGE

namespace stage {

void part_stage::init() {
  if (txt_time_) txt_time_->set_text("");
}

// init() runs again at the end because it can blank the season line only once txt_time_ is held.
void part_stage::set_widgets(const widgets& in_w) {
  txt_time_ = in_w.txt_time;
  txt_score_ = in_w.txt_score;
  txt_hp_ = in_w.txt_hp;
  deck_ = in_w.deck;
  txt_deck_help_ = in_w.txt_deck_help;
  btn_enter_ = in_w.btn_enter;
  init();
}

// The base decides whether the subscriptions are made: when it returns false, nothing is added
// here. Each handler added needs its counterpart in remove_event(), or the manager would keep
// calling this page after it has unsubscribed from the rest.
bool part_stage::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_stage::onGoodsRefresh);
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  mgr.event_my_info_refresh.add(this, &part_stage::onRaidNightCatMyInfoRefresh);
  mgr.event_start_cooltime_refresh.add(this, &part_stage::onRaidNightCatStartCooltimeRefresh);
  mgr.event_end_cooltime_refresh.add(this, &part_stage::onRaidNightCatEndCooltimeRefresh);
  ns_raid::raid_mgr::instance().event_info_refresh.add(this, &part_stage::onRaidInfoRefresh);
  return true;
}

bool part_stage::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_stage::onGoodsRefresh);
  raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  mgr.event_my_info_refresh.remove(this, &part_stage::onRaidNightCatMyInfoRefresh);
  mgr.event_start_cooltime_refresh.remove(this, &part_stage::onRaidNightCatStartCooltimeRefresh);
  mgr.event_end_cooltime_refresh.remove(this, &part_stage::onRaidNightCatEndCooltimeRefresh);
  ns_raid::raid_mgr::instance().event_info_refresh.remove(this, &part_stage::onRaidInfoRefresh);
  return true;
}

// The HP line is not drawn here. It depends on the raid state, so set_hp() runs from
// onRaidInfoRefresh().
bool part_stage::refresh(const obj_list&) {
  is_first_refresh_ = false;
  set_cost();
  set_time();
  set_deck();
  if (txt_deck_help_) txt_deck_help_->set_text(lang_mgr::instance().get_text("DUNGEON_DECK_HELP"));
  set_score();
  return true;
}

// One entry costs one KEY_RAID. onGoodsRefresh() calls this for any goods type, without filtering
// for the key.
bool part_stage::set_cost() { return btn_enter_ && btn_enter_->set_info(goods::KEY_RAID, 1, true); }

bool part_stage::set_time() {
  if (!txt_time_) return false;
  txt_time_->set_text(raid_nightcat_mgr::instance().str_remain_time());
  return true;
}

bool part_stage::set_deck() {
  return deck_ && deck_->set_info(ns_team::team_enum::team_type::MY_TEAM, SCENE_INDEX, 0);
}

bool part_stage::set_score() {
  if (!txt_score_) return false;
  const raid_nightcat_user_info& my = raid_nightcat_mgr::instance().my_info();
  // An empty uid stands for having no record yet. That differs from a record without a score,
  // which is shown as "0" followed by the rank in brackets.
  if (my.uid.empty()) {
    txt_score_->set_text("");
    return true;
  }
  const std::string score =
      my.score ? lib_infinity_number::util_infinity_number::instance().str_num(&*my.score) : std::string("0");
  txt_score_->set_text(
      lang_mgr::fill_placeholders("{0}({1})", {score, ns_ranking::ranking_mgr::instance().str_rank(my.rank)}));
  return true;
}

bool part_stage::set_hp() {
  if (!txt_hp_) return false;
  const raid_nightcat_mgr& mgr = raid_nightcat_mgr::instance();
  const raid_nightcat_mgr::number* max = mgr.monster_hp_max();
  // The full HP is tested before the boss's death, so without it the line stays blank even if
  // is_monster_dead() holds.
  if (!max || max->is_empty()) {
    txt_hp_->set_text("");
  } else if (mgr.is_monster_dead()) {
    txt_hp_->set_text(lang_mgr::instance().get_text("HUNT_SUCC"));
  } else {
    const auto& n = lib_infinity_number::util_infinity_number::instance();
    txt_hp_->set_text(lang_mgr::fill_placeholders("{0}/{1}", {n.str_num(mgr.monster_hp()), n.str_num(max)}));
  }
  return true;
}

void part_stage::onGoodsRefresh(goods) { set_cost(); }
void part_stage::onRaidNightCatMyInfoRefresh() { set_score(); }
void part_stage::onRaidInfoRefresh() { set_hp(); }

void part_stage::onRaidNightCatStartCooltimeRefresh(int) {
  // A hidden page skips the tick without losing anything, because refresh() sets the season line
  // again.
  if (is_active_and_enabled()) set_time();
}

void part_stage::onRaidNightCatEndCooltimeRefresh(int) {
  if (is_active_and_enabled()) set_time();
}

void part_stage::onDeckCopyClick() {
  click_sound();
  // The copy goes into set 0 of this scene, the same set that set_deck() reads, so the panel is
  // redrawn only when the copy succeeded.
  if (ns_deck::deck_mgr::instance().deck_copy(ns_scene::scene_enum::index::GAME, SCENE_INDEX, 0)) set_deck();
}

}  // namespace stage

// ---- RULE

namespace rule {

std::string reward_item::str_rank(int in_rank) {
  if (in_rank < 1) return std::string();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("RANK"), 0, util_mgr::instance().str_num(in_rank));
}

// A band ends one rank before the next row begins. With rows starting at 4 and 11, the difference
// is 7 and the band reads from rank 4 to rank 10. With rows starting at 1 and 2, the difference is
// 1 and rank 1 stands alone. The last row passes -1 as the next rank, which leaves its band open.
std::string reward_item::str_rank(int in_rank, int in_next_rank) {
  if (in_rank < 1) return std::string();
  if (in_next_rank < 1) return lang_mgr::fill_placeholders("{0} ~ ", {str_rank(in_rank)});
  if (in_next_rank - in_rank < 2) return str_rank(in_rank);
  return lang_mgr::fill_placeholders("{0} ~ {1}", {str_rank(in_rank), str_rank(in_next_rank - 1)});
}

bool reward_item::set_info(int in_rank, int in_next_rank, const ns_reward::reward_data* in_reward) {
  // The check comes before any widget is touched, so a refused reward changes nothing in the row.
  // After it, the setters' results are ignored: a missing widget does not stop the other cells
  // from being filled.
  if (!in_reward || !in_reward->is_valid()) return false;
  set_rank(in_rank, in_next_rank);
  set_pic(*in_reward);
  set_value(*in_reward);
  return true;
}

bool reward_item::set_rank(int in_rank, int in_next_rank) {
  if (!txt_rank_) return false;
  txt_rank_->set_text(str_rank(in_rank, in_next_rank));
  return true;
}

bool reward_item::set_pic(const ns_reward::reward_data& in_reward) {
  if (!img_reward_) return false;
  auto pic = ns_reward::reward_mgr::instance().get_pic(&in_reward);
  if (pic) img_reward_->set_sprite(std::move(pic));
  util_mgr::instance().set_visible_obj(img_reward_.get(), pic != nullptr || img_reward_->get_sprite() != nullptr);
  return true;
}

bool reward_item::set_value(const ns_reward::reward_data& in_reward) {
  if (!txt_reward_) return false;
  txt_reward_->set_text(util_mgr::instance().str_num(in_reward.value()));
  return true;
}

bool item::refresh() {
  if (!data() || !reward_item_) return false;
  return reward_item_->set_info(data()->current_rank(), data()->next_rank(), data()->reward_data());
}

// The old rows are recycled first, and the view is updated even for an empty table, so that rows
// of an earlier table do not stay on screen.
bool list::make_items(const standard_data_mgr::list* in_rows) {
  if (!data_items()) return false;
  RecycleAll();
  if (!in_rows || in_rows->empty()) {
    ViewUpdate(true);
    return false;
  }
  // Each row is paired with its successor because the table stores only where a band starts.
  // Starts of 1, 2 and 4 give the pairs (1, 2), (2, 4) and (4, none), shown as rank 1, ranks 2 to
  // 3, and rank 4 onwards. The rows therefore have to be in ascending order of rank.
  for (std::size_t i = 0; i < in_rows->size(); ++i) {
    if (!(*in_rows)[i]) continue;
    AddDataItem(std::make_shared<item_data>((*in_rows)[i], i + 1 < in_rows->size() ? (*in_rows)[i + 1] : nullptr));
  }
  ViewUpdate(true);
  return true;
}

bool part_reward::refresh(const obj_list&) {
  make_list();
  return true;
}

// type_ alone decides which table is shown. An empty table gives false here, which refresh() does
// not pass on.
bool part_reward::make_list() {
  if (!list_) return false;
  return list_->make_items(standard_data_mgr::instance().get_items(type_));
}

void part_info::init() {
  if (!txt_desc_) return;
  const lang_mgr& lang = lang_mgr::instance();
  txt_desc_->set_text(lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}", {lang.get_text("RAID_NIGHTCAT_RULE_1"), lang.get_text("RAID_NIGHTCAT_RULE_2"),
                             lang.get_text("RAID_NIGHTCAT_RULE_3"), lang.get_text("RAID_NIGHTCAT_RULE_4")}));
}

// The names looked up here must match the objects that make_rule() creates. The tabs are skipped
// when their container is missing, while the pages are registered either way.
void part_rule::init() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::transform* tab = child(&transform(), "tab");
  const lang_mgr& lang = lang_mgr::instance();
  if (tab) {
    part_base_->add_owner_tab(this, type::INFO, tab, "item_info", lang.get_text("RULE"));
    part_base_->add_owner_tab(this, type::REWARD_FAIL, tab, "item_reward_fail", lang.get_text("REWARD_FAIL"));
    part_base_->add_owner_tab(this, type::REWARD_SUCC, tab, "item_reward_succ", lang.get_text("REWARD_SUCC"));
  }
  part_base_->add_part(type::INFO, &transform(), "part_info");
  part_base_->add_part(type::REWARD_FAIL, &transform(), "part_reward_fail");
  part_base_->add_part(type::REWARD_SUCC, &transform(), "part_reward_succ");
}

bool part_rule::refresh(const obj_list&) {
  if (!part_base_) return true;
  // INFO is selected only once, so showing the page again keeps the sub-tab the player chose last.
  if (is_first_refresh_) {
    part_base_->set_type(type::INFO, false);
    is_first_refresh_ = false;
  }
  part_base_->refresh_current_part(nullptr);
  return true;
}

void part_rule::onClickTab(type in_type) {
  click_sound();
  if (!part_base_) return;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
}

void part_rule::onRaidNightCatStandardRefresh() {
  // is_first_refresh_ also tells whether a sub-page has been selected. Standards that arrive
  // before the first refresh() need no redraw, since that refresh reads the tables from
  // standard_data_mgr itself.
  if (part_base_ && !is_first_refresh_) part_base_->refresh_current_part(nullptr);
}

bool part_rule::add_event() {
  if (!part_abstract::add_event()) return false;
  raid_nightcat_mgr::instance().event_standard_refresh.add(this, &part_rule::onRaidNightCatStandardRefresh);
  return true;
}

bool part_rule::remove_event() {
  if (!part_abstract::remove_event()) return false;
  raid_nightcat_mgr::instance().event_standard_refresh.remove(this, &part_rule::onRaidNightCatStandardRefresh);
  return true;
}

void part_rule::dispose() {
  part_abstract::dispose();
  if (part_base_) part_base_->dispose();
}

}  // namespace rule

// ---- The lobby

void raid_nightcat_overview::init() {
  part_base_ = std::make_unique<part_base<tab_type>>();
  // The tabs and the pages both hang below "content", so without it neither is registered.
  engine::transform* content = child(child(&transform(), "contents"), "content");
  engine::transform* tab = child(content, "tab");
  const lang_mgr& lang = lang_mgr::instance();
  if (tab) {
    part_base_->add_owner_tab(this, tab_type::STAGE, tab, "item_stage", lang.get_text("INFO"));
    part_base_->add_owner_tab(this, tab_type::RANKING, tab, "item_ranking", lang.get_text("RANKING"));
    part_base_->add_owner_tab(this, tab_type::RULE, tab, "item_rule", lang.get_text("RULE"));
  }
  if (content) {
    part_base_->add_part(tab_type::STAGE, content, "part_stage");
    part_base_->add_part(tab_type::RANKING, content, "part_ranking");
    part_base_->add_part(tab_type::RULE, content, "part_rule");
  }
}

bool raid_nightcat_overview::add_event() {
  if (!popup::add_event()) return false;
  ns_raid::raid_mgr::instance().event_start_fail.add(this, &raid_nightcat_overview::onStartFail);
  return true;
}

bool raid_nightcat_overview::remove_event() {
  if (!popup::remove_event()) return false;
  ns_raid::raid_mgr::instance().event_start_fail.remove(this, &raid_nightcat_overview::onStartFail);
  return true;
}

bool raid_nightcat_overview::set_info(const obj_list&) {
  ns_global_buff::global_buff_mgr::instance().refresh_all(SCENE_INDEX, ns_team::team_enum::team_type::MY_TEAM, false);
  // The page is drawn from the data already held before the requests go out, so the lobby does not
  // wait for an answer. What arrives later reaches the pages through the managers' events.
  set_part(tab_type::STAGE);
  raid_nightcat_connect_mgr& connect = raid_nightcat_connect_mgr::instance();
  connect.standard_get();
  connect.my_record_get();
  connect.info_get(raid_enum::ENABLE_SEND_TYPE::REFRESH);
  return true;
}

void raid_nightcat_overview::onClickTab(tab_type in_type) {
  if (did_click_) return;
  click_sound();
  set_part(in_type);
}

bool raid_nightcat_overview::set_part(tab_type in_type) {
  if (!part_base_) return false;
  // The selection comes first because refresh_current_part() acts on whichever page is selected at
  // that moment.
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(nullptr);
  return true;
}

bool raid_nightcat_overview::refresh_current_part() {
  return part_base_ && part_base_->refresh_current_part(nullptr);
}

void raid_nightcat_overview::onStartClick() {
  if (did_click_) return;
  click_sound();
  // The lock follows the result of the request: if info_get() returns false, the lobby stays free
  // and the player can try again at once. Once locked, onStartFail() is what releases it.
  if (raid_nightcat_connect_mgr::instance().info_get(raid_enum::ENABLE_SEND_TYPE::BATTLE_START)) did_click_ = true;
}

bool raid_nightcat_overview::start_game() {
  if (did_click_) return false;
  return raid_nightcat_connect_mgr::instance().info_get(raid_enum::ENABLE_SEND_TYPE::BATTLE_START);
}

void raid_nightcat_overview::onStartFail() { did_click_ = false; }

void raid_nightcat_overview::update() {
  if (did_click_ || !util_input::instance().is_enter_pressed()) return;
  // The lobby is itself an open popup, so it is left out of the test; otherwise it would block its
  // own key. Going through onStartClick() gives the key the same sound and lock as the button.
  if (ns_popup::popup_mgr::instance().is_show_anything_except(popup_index::RAID_NIGHTCAT_LOBBY)) return;
  onStartClick();
}

void raid_nightcat_overview::dispose() {
  // Unsubscribing comes first, so that a failed start cannot call into the lobby while its pages
  // are being disposed of.
  remove_event();
  if (part_base_) part_base_->dispose();
  popup::dispose();
}

}  // namespace ns_raid_nightcat::overview
