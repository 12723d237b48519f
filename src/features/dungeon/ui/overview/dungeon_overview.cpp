/*
 * Fills the dungeon overviews and turns their taps into calls on dungeon_mgr. Opening finds the
 * level to offer, refuses when that level has no row, then fills the deck, costs and reward texts.
 * The shared steps live in the two base classes and reach the differences through def() and a few
 * virtual methods, so a dungeon supplies its constants, its row lookup and its sweep. While events
 * are joined, a goods change redraws the costs, and for the dwarf a party change redraws the boss
 * chance. The vorun has no level input and asks the manager for its level each time.
 */
#include "src/features/dungeon/ui/overview/dungeon_overview.h"

#include <algorithm>
#include <memory>

#include "src/features/deck/deck_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/util_dungeon.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_data.h"
#include "src/features/dungeon/gate/dungeon_gate_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_data.h"
#include "src/features/party/party_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_dungeon::overview {

namespace {

using goods = ns_goods::goods_enum::goods_type;
using scene = ns_scene::scene_enum::index;
using dungeon = dungeon_enum::index;
using team = ns_team::team_enum::team_type;

// Every overview's deck is the player's set 0 of the dungeon's scene.
constexpr int DECK_SET = 0;
// Entering and sweeping take one key.
constexpr int KEY_COST = 1;

// The dungeon's rules; null for NONE and END.
const util_dungeon_abstract* rules_of(dungeon in_dungeon) {
  // A dungeon without rules gives null, which open_lv takes as nothing to unlock.
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  switch (in_dungeon) {
    case dungeon::DWARF:
      return &mgr.rules_dwarf();
    case dungeon::GATE:
      return &mgr.rules_gate();
    case dungeon::FLAME:
      return &mgr.rules_flame();
    case dungeon::VORUN:
      return &mgr.rules_vorun();
    default:
      return nullptr;
  }
}

// The best run's reward of a dungeon with a best run; null without one.
std::shared_ptr<lib_infinity_number::infinity_number> reward_best_of(dungeon in_dungeon) {
  // The vorun falls to the default: its overview has no best reward text. A null result is later
  // shown by str_reward as an amount of 0.
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  switch (in_dungeon) {
    case dungeon::DWARF:
      return mgr.rules_dwarf().get_reward_best(1);
    case dungeon::GATE:
      return mgr.rules_gate().get_reward_best(1);
    case dungeon::FLAME:
      return mgr.rules_flame().get_reward_best(1);
    default:
      return nullptr;
  }
}

}  // namespace

// ---- Every overview.

bool dungeon_overview_abstract::add_event() {
  // The base goes first, and its refusal stops the subscription. remove_event mirrors this, so
  // each successful add is paired with one removal.
  if (!popup::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &dungeon_overview_abstract::onGoodsRefresh);
  return true;
}

bool dungeon_overview_abstract::remove_event() {
  if (!popup::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &dungeon_overview_abstract::onGoodsRefresh);
  return true;
}

// Each tap handler starts here: a tap that did_click reports as taken ends without sound or
// effect.
bool dungeon_overview_abstract::begin_tap() const {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

// Although const, this can change the player's progress through the rules. A last level of 0 gives
// 1 and asks for the unlock; a last level of 5 gives 5 and asks for nothing. Both set_info methods
// call it before they look up the row.
int dungeon_overview_abstract::open_lv() const {
  const int lv = std::max(1, dungeon_mgr::instance().get_last_lv(def().dungeon));
  // The first visit unlocks level 1 (refused quietly when it is unlocked already).
  if (lv == 1) {
    if (const util_dungeon_abstract* rules = rules_of(def().dungeon)) rules->add_next_lv(1);
  }
  return lv;
}

// The tap goes through the virtual do_enter, where the vorun adds its own check before the enter
// popup.
void dungeon_overview_abstract::onEnterClick() {
  if (!begin_tap()) return;
  do_enter();
}

bool dungeon_overview_abstract::do_enter() { return dungeon_mgr::instance().show_enter_popup(def().dungeon, select_lv()); }

void dungeon_overview_abstract::onDeckCopyClick() {
  if (!begin_tap()) return;
  // The main game's set is copied over the dungeon's set, and the panel is redrawn only when the
  // copy succeeded.
  if (ns_deck::deck_mgr::instance().deck_copy(scene::GAME, def().scene, DECK_SET)) set_deck();
}

// The goods type is ignored, so any goods change redraws the cost. The call is virtual, which
// brings in the sweep button where there is one.
void dungeon_overview_abstract::onGoodsRefresh(goods) { refresh_cost(); }

bool dungeon_overview_abstract::set_deck() {
  if (!deck_) return false;
  return deck_->set_info(team::MY_TEAM, def().scene, DECK_SET);
}

bool dungeon_overview_abstract::refresh_cost() { return set_cost(btn_enter_.get(), KEY_COST); }

bool dungeon_overview_abstract::set_cost(btn_buy_abstract* in_btn, int in_cost) const {
  if (!in_btn || in_cost < 0) return false;
  return in_btn->set_info(def().key, std::int64_t{in_cost}, true);
}

// Without reward goods the amount is not even read, so the gate's normal, boss and best texts are
// empty. Otherwise the amount is copied into a local, whose address stays valid for the length of
// the call below.
std::string dungeon_overview_abstract::str_reward(const number* in_amount) const {
  if (def().reward_goods == goods::NONE) return {};
  const number amount = in_amount ? *in_amount : number();
  return ns_reward::reward_mgr::instance().str_reward(ns_reward::reward_enum::type::GOODS,
                                                      static_cast<int>(def().reward_goods), &amount);
}

// ---- dwarf, flame and gate.

void dungeon_overview_lv::init() {
  util_mgr& u = util_mgr::instance();
  u.check_null(def().tag, lv_input_.get(), "lv_input");
  u.check_null(def().tag, txt_reward_normal_.get(), "txt_reward_normal");
  u.check_null(def().tag, txt_reward_boss_.get(), "txt_reward_boss");
  u.check_null(def().tag, txt_reward_best_.get(), "txt_reward_best");
  u.check_null(def().tag, txt_help_.get(), "txt_help");
  u.check_null(def().tag, btn_enter_.get(), "btn_enter");
  u.check_null(def().tag, btn_sweep_.get(), "btn_sweep");
  u.check_null(def().tag, deck_.get(), "deck");
  // The flame's and the gate's help does not depend on the level.
  if (def().dungeon != dungeon::DWARF) set_help();
  // A chosen level reaches the virtual refresh_desc through this listener, so the dwarf's help
  // follows it as well.
  if (lv_input_) lv_input_->event_select.add(this, &dungeon_overview_lv::onLvSelect);
}

// open_lv runs first, so a first visit has asked for level 1 before the row is looked up. The
// rewards fetched here serve only as the test for a row; refresh_desc fetches them again for the
// texts. set_lv_input must come before refresh_desc, because the dwarf's help takes its level from
// the input and not from the argument.
bool dungeon_overview_lv::set_info(const obj_list&) {
  const int lv = open_lv();
  const number* normal = nullptr;
  const number* boss = nullptr;
  if (!row_rewards(lv, &normal, &boss)) return false;
  ns_global_buff::global_buff_mgr::instance().refresh_all(def().scene, team::MY_TEAM, false);
  set_lv_input(lv);
  on_open();
  set_reward_best();
  set_deck();
  refresh_cost();
  refresh_desc(lv);
  return true;
}

// For a highest level of 7 the input gets 1, 7 and 7: lowest, highest and starting level.
bool dungeon_overview_lv::set_lv_input(int in_lv_max) {
  if (!lv_input_) return false;
  return lv_input_->set_info(def().dungeon, 1, in_lv_max, in_lv_max);
}

bool dungeon_overview_lv::refresh_cost() {
  // Both calls are made before the results are joined; writing them directly around && would skip
  // the sweep button whenever the enter button is missing.
  const bool enter = dungeon_overview_abstract::refresh_cost();
  const bool sweep = set_cost(btn_sweep_.get(), KEY_COST);
  return enter && sweep;
}

bool dungeon_overview_lv::set_reward_best() {
  if (!txt_reward_best_) return false;
  // The shared pointer is kept in a local so that the raw pointer given to str_reward stays valid.
  // Without a best run the text shows an amount of 0, not a blank.
  const std::shared_ptr<number> best = reward_best_of(def().dungeon);
  txt_reward_best_->set_text(str_reward(best.get()));
  return true;
}

bool dungeon_overview_lv::set_reward_normal(const number* in_amount) {
  if (!txt_reward_normal_) return false;
  txt_reward_normal_->set_text(str_reward(in_amount));
  return true;
}

bool dungeon_overview_lv::set_reward_boss(const number* in_amount) {
  if (!txt_reward_boss_) return false;
  txt_reward_boss_->set_text(str_reward(in_amount));
  return true;
}

// The row is looked up before any text is touched, so a level without one leaves the previous
// texts standing.
bool dungeon_overview_lv::refresh_desc(int in_lv) {
  const number* normal = nullptr;
  const number* boss = nullptr;
  if (!row_rewards(in_lv, &normal, &boss)) return false;
  set_reward_normal(normal);
  set_reward_boss(boss);
  return true;
}

bool dungeon_overview_lv::set_help() {
  if (!txt_help_) return false;
  txt_help_->set_text(lang_mgr::fill_placeholder("* {0}", 0, lang_mgr::instance().get_text(def().help_key)));
  return true;
}

void dungeon_overview_lv::onLvSelect(int in_lv) { refresh_desc(in_lv); }

void dungeon_overview_lv::onSweepClick() {
  if (!begin_tap()) return;
  // A sweep pays the best run, whatever level is chosen.
  sweep();
}

// init joins the level event only if the input is already bound, so this has to run before init.
// The enter button and the deck are fields of the base class, which uses them for its own
// refreshes.
void dungeon_overview_lv::set_widgets(const widgets& in_w) {
  lv_input_ = in_w.input;
  txt_reward_normal_ = in_w.txt_reward_normal;
  txt_reward_boss_ = in_w.txt_reward_boss;
  txt_reward_best_ = in_w.txt_reward_best;
  txt_help_ = in_w.txt_help;
  btn_enter_ = in_w.btn_enter;
  btn_sweep_ = in_w.btn_sweep;
  deck_ = in_w.deck_panel;
}

// ---- The dwarf.

const overview_def& dungeon_overview_dwarf::def() const {
  // Built once at the first call and shared by all dwarf overviews, so the returned reference
  // stays valid after the call.
  static const overview_def d{TAG, dungeon::DWARF, scene::DUNGEON_DWARF, goods::KEY_DUNGEON_DWARF, goods::EQUIPMENT_STONE,
                              "DUNGEON_DWARF_HELP"};
  return d;
}

void dungeon_overview_dwarf::init() {
  dungeon_overview_lv::init();
  util_mgr::instance().check_null(TAG, txt_boss_prob_.get(), "txt_boss_prob");
}

// Extends the chain of the base classes: the party event is joined only after the popup's and the
// goods events were. A party change redraws the boss chance, whatever scene or set it concerns.
bool dungeon_overview_dwarf::add_event() {
  if (!dungeon_overview_lv::add_event()) return false;
  ns_party::party_mgr::instance().event_refresh.add(this, &dungeon_overview_dwarf::onPartyRefresh);
  return true;
}

bool dungeon_overview_dwarf::remove_event() {
  if (!dungeon_overview_lv::remove_event()) return false;
  ns_party::party_mgr::instance().event_refresh.remove(this, &dungeon_overview_dwarf::onPartyRefresh);
  return true;
}

bool dungeon_overview_dwarf::row_rewards(int in_lv, const number** out_normal, const number** out_boss) const {
  // The out pointers are written only when the row exists; on false the caller's values are
  // unchanged.
  const std::shared_ptr<dwarf::dungeon_dwarf_data> row = dungeon_mgr::instance().get_dwarf_data(in_lv);
  if (!row) return false;
  // The rows live in the loaded table, which outlives the popup.
  *out_normal = &row->reward_normal();
  *out_boss = &row->reward_boss();
  return true;
}

// The help is renewed with each level because it holds that level's monster count, and only after
// the base has found the row.
bool dungeon_overview_dwarf::refresh_desc(int in_lv) {
  if (!dungeon_overview_lv::refresh_desc(in_lv)) return false;
  set_help();
  return true;
}

bool dungeon_overview_dwarf::set_help() {
  if (!txt_help_) return false;
  // The level is read from the input, or is 1 without an input.
  const std::shared_ptr<dwarf::dungeon_dwarf_data> row = dungeon_mgr::instance().get_dwarf_data(select_lv());
  if (!row) return false;
  // Two fills in this order: the first puts the help behind the star and leaves the help's own {0}
  // in place, the second replaces that with the count. With a help of "Beat {0}" and 30 monsters
  // the text goes from "* Beat {0}" to "* Beat 30".
  std::string text = lang_mgr::fill_placeholder("* {0}", 0, lang_mgr::instance().get_text(def().help_key));
  // The help names the level's dwarf count wherever it says {0}.
  text = lang_mgr::fill_placeholders(text, {util_mgr::instance().str_num(row->monster_count())});
  txt_help_->set_text(text);
  return true;
}

// The chance does not depend on the chosen level, so it is drawn at opening and on party changes,
// not in refresh_desc.
bool dungeon_overview_dwarf::set_boss_prob() {
  if (!txt_boss_prob_) return false;
  txt_boss_prob_->set_text(util_mgr::instance().str_percent(dwarf::dungeon_dwarf_info_mgr::instance().boss_prob(), true));
  return true;
}

bool dungeon_overview_dwarf::sweep() const { return dungeon_mgr::instance().sweep_confirm_dwarf(1); }

// ---- The flame and the gate.

const overview_def& dungeon_overview_flame::def() const {
  static const overview_def d{TAG, dungeon::FLAME, scene::DUNGEON_FLAME, goods::KEY_DUNGEON_FLAME, goods::HERO_STONE,
                              "DUNGEON_FLAME_HELP"};
  return d;
}

bool dungeon_overview_flame::row_rewards(int in_lv, const number** out_normal, const number** out_boss) const {
  // As with the dwarf, the pointers handed out outlive this local shared pointer and rely on the
  // loaded table keeping the row.
  const std::shared_ptr<flame::dungeon_flame_data> row = dungeon_mgr::instance().get_flame_data(in_lv);
  if (!row) return false;
  *out_normal = &row->reward_normal();
  *out_boss = &row->reward_boss();
  return true;
}

bool dungeon_overview_flame::sweep() const { return dungeon_mgr::instance().sweep_confirm_flame(1); }

const overview_def& dungeon_overview_gate::def() const {
  // With NONE as reward goods the three reward texts stay empty, yet row_rewards must still find a
  // row or the popup does not open.
  static const overview_def d{TAG, dungeon::GATE, scene::DUNGEON_GATE, goods::KEY_DUNGEON_GATE, goods::NONE,
                              "DUNGEON_GATE_HELP"};
  return d;
}

bool dungeon_overview_gate::row_rewards(int in_lv, const number** out_normal, const number** out_boss) const {
  const std::shared_ptr<gate::dungeon_gate_data> row = dungeon_mgr::instance().get_gate_data(in_lv);
  if (!row) return false;
  *out_normal = &row->reward_normal();
  *out_boss = &row->reward_boss();
  return true;
}

bool dungeon_overview_gate::sweep() const { return dungeon_mgr::instance().sweep_confirm_gate(1); }

// ---- The vorun.

const overview_def& dungeon_overview_vorun::def() const {
  // NONE as reward goods does not mean that the vorun pays nothing: its text comes from the
  // level's reward data in set_reward_clear.
  static const overview_def d{TAG, DUNGEON_INDEX, scene::DUNGEON_VORUN, goods::KEY_DUNGEON_VORUN, goods::NONE, ""};
  return d;
}

void dungeon_overview_vorun::init() {
  util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, img_pic_.get(), "img_pic");
}

// Asked anew at each call and not remembered, so an enter or info tap uses the highest level of
// that moment, even if the title was drawn earlier.
int dungeon_overview_vorun::select_lv() const { return dungeon_mgr::instance().get_last_lv(DUNGEON_INDEX); }

// Any existing row is enough to open, even one with a monster level below 1; do_enter turns that
// case away at the tap.
bool dungeon_overview_vorun::set_info(const obj_list&) {
  const int lv = open_lv();
  if (!dungeon_mgr::instance().get_vorun_data(lv)) return false;
  ns_global_buff::global_buff_mgr::instance().refresh_all(def().scene, team::MY_TEAM, false);
  set_pic(lv);
  set_title(lv);
  set_deck();
  refresh_cost();
  set_reward_clear(lv);
  return true;
}

bool dungeon_overview_vorun::set_pic(int in_lv) {
  engine::ui::image* img = img_pic_.get();
  if (!img) return false;
  const auto monster = dungeon_mgr::instance().get_vorun_monster_index(in_lv);
  // A level without a monster leaves the image untouched, while a monster without a sprite hides
  // it, so that an earlier picture is not shown for the wrong monster.
  if (monster == ns_unit::monster::monster_enum::index::NONE) return false;
  const engine::sprites::sprite_ptr sprite = ns_unit::monster::monster_mgr::instance().get_pic(monster);
  if (sprite) img->set_sprite(sprite);
  util_mgr::instance().set_visible_obj(img, sprite != nullptr);
  return true;
}

bool dungeon_overview_vorun::set_title(int in_lv) {
  if (!txt_title_) return false;
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  const std::string title = lang_mgr::fill_placeholders("{0} {1}", {mgr.str_name(DUNGEON_INDEX), mgr.str_lv(in_lv)});
  txt_title_->set_text(util_mgr::instance().str_color(title, "#FF0000"));
  return true;
}

// A level without reward data and a reward with an empty text end alike: the player reads the
// translated "NONE" instead of a blank.
bool dungeon_overview_vorun::set_reward_clear(int in_lv) {
  if (!txt_reward_) return false;
  const std::shared_ptr<ns_reward::reward_data> reward = dungeon_mgr::instance().get_reward_data(DUNGEON_INDEX, in_lv);
  std::string text = reward ? ns_reward::reward_mgr::instance().str_reward(reward.get(), true) : std::string();
  if (text.empty()) text = lang_mgr::instance().get_text("NONE");
  txt_reward_->set_text(text);
  return true;
}

bool dungeon_overview_vorun::do_enter() {
  const int lv = select_lv();
  const std::shared_ptr<vorun::dungeon_vorun_data> row = dungeon_mgr::instance().get_vorun_data(lv);
  if (!row) return false;
  // A row can exist without a fight, marked by a monster level below 1. The tap then shows the
  // notice and does not open the enter popup.
  if (row->monster_lv() < 1) return ns_notice::notice_mgr::instance().show_error_notice("START_FAIL_CLEAR_MAX_LV");
  return dungeon_mgr::instance().show_enter_popup(DUNGEON_INDEX, lv);
}

void dungeon_overview_vorun::onInfoClick() {
  if (!begin_tap()) return;
  dungeon_mgr::instance().show_info_vorun(select_lv());
}

// There is no sweep button here, so the base refresh_cost, which sets the enter button alone, is
// enough.
void dungeon_overview_vorun::set_widgets(const widgets& in_w) {
  txt_title_ = in_w.txt_title;
  txt_reward_ = in_w.txt_reward;
  img_pic_ = in_w.img_pic;
  btn_enter_ = in_w.btn_enter;
  deck_ = in_w.deck_panel;
}

}  // namespace ns_dungeon::overview
