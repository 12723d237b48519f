/*
 * Fills the stage page from the managers' state and redraws it. refresh() is the main way in: it
 * stores the scene, picks the tab, then writes the button's cost, the times and the record, while
 * each event handler repeats just one of those last three steps. The scene and the tab together
 * decide which deck the single panel shows, so both are settled before show_tab() draws. Widgets
 * come in through set_widgets() ahead of init(), and the drawing methods skip one that is missing.
 */
#include "src/features/pvp/ui/overview/part_stage.h"

#include "src/features/deck/deck_mgr.h"
#include "src/features/pvp/pvp_basic_daily_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/pvp/ui/pvp_basic_texts.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/team_enum.h"

namespace ns_pvp_basic::overview::stage {

namespace {

using goods = ns_goods::goods_enum::goods_type;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
// Shared by the help line and by the right-hand side of the attack count, so both show the same
// required number.
std::string reward_attack_count() { return util_mgr::instance().str_num(pvp_basic_enum::REWARD_ENABLE_ATTACK_COUNT); }
const char* help_key(part_stage::type in_type) {
  return in_type == part_stage::type::DEFENSE ? "PVP_BASIC_DEFENSE_HELP" : "PVP_BASIC_ATTACK_HELP";
}

}  // namespace

void part_stage::set_widgets(const widgets& in_w) {
  txt_time_ = in_w.txt_time;
  txt_score_ = in_w.txt_score;
  txt_attack_count_ = in_w.txt_attack_count;
  txt_attack_count_help_ = in_w.txt_attack_count_help;
  deck_ = in_w.deck;
  txt_deck_help_ = in_w.txt_deck_help;
  btn_enter_ = in_w.btn_enter;
  txt_attack_ratio_help_ = in_w.txt_attack_ratio_help;
}

// Writes the texts that stay the same while the page lives; the rest waits for refresh(). Without
// a "tab" child part_base_ is still made, but holds no tabs.
void part_stage::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_time_.get(), "txt_time");
  u.check_null(TAG, txt_score_.get(), "txt_score");
  u.check_null(TAG, txt_attack_count_.get(), "txt_attack_count");
  u.check_null(TAG, txt_attack_count_help_.get(), "txt_attack_count_help");
  u.check_null(TAG, deck_.get(), "deck");
  u.check_null(TAG, txt_deck_help_.get(), "txt_deck_help");
  u.check_null(TAG, btn_enter_.get(), "btn_enter");
  u.check_null(TAG, txt_attack_ratio_help_.get(), "txt_attack_ratio_help");
  part_base_ = std::make_unique<part_base<type>>();
  if (engine::game_object* tab = u.find_game_obj(&transform(), "tab")) {
    part_base_->add_owner_tab(this, type::ATTACK, &tab->transform(), "item_attack", text("TAB_ATTACK"));
    part_base_->add_owner_tab(this, type::DEFENSE, &tab->transform(), "item_defense", text("TAB_DEFENSE"));
  }
  if (txt_attack_count_help_) {
    // Filled from the inside out: the inner call puts the help sentence in place of {0}, the outer
    // one fills the {0} which that sentence brings with it. The other way round, the count would
    // take the sentence's place.
    txt_attack_count_help_->set_text(lang_mgr::fill_placeholder(
        lang_mgr::fill_placeholder("* {0}", 0, text("PVP_BASIC_INFO_HELP_4")), 0, reward_attack_count()));
  }
  if (txt_attack_ratio_help_) {
    txt_attack_ratio_help_->set_text(lang_mgr::fill_placeholders(
        text("PVP_ATK_HELP"), {ns_pvp::pvp_mgr::instance().str_name(ns_pvp::pvp_enum::index::BASIC),
                               util_mgr::instance().str_num(pvp_basic_enum::ATTACK_DIVIDE_RATIO)}));
  }
  if (txt_time_) txt_time_->set_text(std::string());
}

// If the base refuses, nothing is subscribed here. The two count-downs can share one handler
// because set_time() writes both into the same text.
bool part_stage::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_stage::onGoodsRefresh);
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.add(this, &part_stage::onMyInfoRefresh);
  pvp_basic_mgr& mgr = pvp_basic_mgr::instance();
  mgr.event_season_end_cooltime_refresh.add(this, &part_stage::onCooltimeRefresh);
  mgr.event_daily_end_cooltime_refresh.add(this, &part_stage::onCooltimeRefresh);
  return true;
}

// Mirrors add_event() pair by pair: a handler added there but not removed here would stay
// subscribed after dispose().
bool part_stage::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_stage::onGoodsRefresh);
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.remove(this, &part_stage::onMyInfoRefresh);
  pvp_basic_mgr& mgr = pvp_basic_mgr::instance();
  mgr.event_season_end_cooltime_refresh.remove(this, &part_stage::onCooltimeRefresh);
  mgr.event_daily_end_cooltime_refresh.remove(this, &part_stage::onCooltimeRefresh);
  return true;
}

// Both checks come before is_first_refresh_ is cleared, so a call without a usable scene does not
// use up the first showing. The scene is stored before the tab is drawn because show_tab() reads
// it.
bool part_stage::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const scene_index scene = util_mgr::instance().unpack<scene_index>(in_obj_list, 0, scene_index::NONE);
  if (scene == scene_index::NONE) return false;
  scene_index_ = scene;
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    set_part(type::ATTACK);
  } else {
    show_tab(current_type());
  }
  set_btn_enter();
  set_time();
  set_my_info();
  return true;
}

void part_stage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

// Selects before it draws, so that current_type() already gives the new tab to a later refresh()
// or deck copy. False only while there is no part_base_, before init() or after dispose().
bool part_stage::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false);
  return show_tab(in_type);
}

part_stage::type part_stage::current_type() const { return part_base_ ? part_base_->current_type() : type::ATTACK; }

bool part_stage::show_tab(type in_type) {
  // Without part_base_ the attack deck is shown whatever was asked, in line with what
  // current_type() answers then.
  const type shown = part_base_ ? in_type : type::ATTACK;
  const int set = shown == type::DEFENSE ? ns_pvp::pvp_enum::SET_INDEX_DEFENSE : ns_pvp::pvp_enum::SET_INDEX_ATTACK;
  if (deck_) deck_->set_info(ns_team::team_enum::team_type::MY_TEAM, scene_index_, set);
  if (txt_deck_help_) {
    txt_deck_help_->set_text(lang_mgr::fill_placeholders("{0}\n- {1}", {text(help_key(shown)), text("DUNGEON_DECK_HELP")}));
  }
  return true;
}

void part_stage::onDeckCopyClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const type current = current_type();
  if (current != type::ATTACK && current != type::DEFENSE) return;
  // The enum value serves as the set number: 0 for ATTACK, 1 for DEFENSE.
  const int set = static_cast<int>(current);
  // The copy stands left of the &&, so it is made even without a deck panel; the panel is redrawn
  // only after a copy that succeeded.
  if (ns_deck::deck_mgr::instance().deck_copy(scene_index::GAME, scene_index::PVP_BASIC, set) && deck_) {
    deck_->set_info(ns_team::team_enum::team_type::MY_TEAM, scene_index_, set);
  }
}

// A start is priced at one key. onGoodsRefresh() does not look at the goods type, so this runs on
// a change of any goods.
bool part_stage::set_btn_enter() {
  if (!btn_enter_) return false;
  return btn_enter_->set_info(goods::KEY_PVP_BASIC, 1, true);
}

bool part_stage::set_time() {
  if (!txt_time_) return false;
  txt_time_->set_text(ui::str_end_time(pvp_basic_season_end_cooltime_info_mgr::instance().cooltime_remain_sec(),
                                       pvp_basic_daily_end_cooltime_info_mgr::instance().cooltime_remain_sec()));
  return true;
}

bool part_stage::set_my_info() {
  const pvp_basic_user_info* info = &pvp_basic_mgr::instance().my_info();
  const util_mgr& u = util_mgr::instance();
  if (txt_score_) {
    txt_score_->set_text(lang_mgr::fill_placeholders(
        "{0}({1})({2})", {ns_pvp::pvp_mgr::instance().str_score(info->score),
                          ns_ranking::ranking_mgr::instance().str_rank(info->rank),
                          ui::str_win_lose(info->win, info->lose)}));
  }
  if (txt_attack_count_) {
    std::string count = lang_mgr::fill_placeholder(text("COUNT_UNIT"), 0, u.str_num(info->attack));
    // Red strictly below the required count: one attack short is red, reaching it exactly is not.
    // Only the player's own number is coloured, as the required one is joined on afterwards.
    if (info->attack < pvp_basic_enum::REWARD_ENABLE_ATTACK_COUNT) count = u.str_color(count, "#FF0000");
    txt_attack_count_->set_text(lang_mgr::fill_placeholders(
        "{0}/{1}", {count, lang_mgr::fill_placeholder(text("COUNT_UNIT"), 0, reward_attack_count())}));
  }
  return true;
}

// Unsubscribes first, so that no event can reach the page while its tabs are being taken down.
void part_stage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  part_abstract::dispose();
}

}  // namespace ns_pvp_basic::overview::stage
