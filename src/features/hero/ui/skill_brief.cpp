/*
 * Draws one hero skill from its table row and the player's owned entry, and turns button clicks
 * into calls on the skill and equip managers. set_info stores the row, scene and set that refresh
 * and the click handlers read back, so it has to run before a click can do anything. Level, stats
 * and equipped state are fetched anew on each refresh instead of being kept here. Changes come
 * back through the two managers' refresh events, which redraw the brief while it is active. Buying
 * and resetting first pass through a confirm popup.
 */
#include "src/features/hero/ui/skill_brief.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_hero::manage {

namespace {

using team = ns_team::team_enum::team_type;
using goods = ns_goods::goods_enum::goods_type;
using esc = ns_input_checker::esc_input_enum::type;
constexpr const char* BASE_COLOR = "#00FFFF";
constexpr const char* SHORT_COLOR = "#FF0000";

ns_skill_hero::skill_hero_mgr& skills() { return ns_skill_hero::skill_hero_mgr::instance(); }
ns_skill_equip::skill_equip_mgr& deploy() { return ns_skill_equip::skill_equip_mgr::instance(); }
// A null result is read throughout as "the player does not own this skill".
std::shared_ptr<ns_skill_hero::skill_hero_info> owned(skill_brief::index in_index) {
  return ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(in_index);
}

// A widget that was not bound is skipped, so a brief with fewer buttons still draws.
void set_visible(const engine::component* in_c, bool in_value) {
  if (in_c) in_c->game_obj().set_active(in_value);
}

}  // namespace

// Has to run before awake, which checks these references.
void skill_brief::set_widgets(const widgets& in_w) {
  pic_skill_ = in_w.pic_skill;
  txt_name_ = in_w.txt_name;
  txt_desc_ = in_w.txt_desc;
  btn_buy_ = in_w.btn_buy;
  btn_level_up_ = in_w.btn_level_up;
  btn_equip_ = in_w.btn_equip;
  btn_unequip_ = in_w.btn_unequip;
  btn_reset_ = in_w.btn_reset;
}

// check_null gets each widget with its name, and the events are hooked whatever the checks find;
// the button code tests its references again before use.
void skill_brief::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, pic_skill_.get(), "pic_skill");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, btn_level_up_.get(), "btn_level_up");
  u.check_null(TAG, btn_equip_.get(), "btn_equip");
  u.check_null(TAG, btn_unequip_.get(), "btn_unequip");
  u.check_null(TAG, btn_reset_.get(), "btn_reset");
  add_event();
}

bool skill_brief::add_event() {
  // When the base answers false, neither handler is hooked and the caller gets that false.
  if (!ComponentCustomCallback::add_event()) return false;
  deploy().event_refresh.add(this, &skill_brief::onSkillEquipRefresh);
  skills().event_refresh.add(this, &skill_brief::onSkillHeroRefresh);
  return true;
}

// Mirrors add_event: the same object and method pairs must be passed here, so a handler added
// there needs its line here too, or it would stay hooked after the brief is gone.
bool skill_brief::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  deploy().event_refresh.remove(this, &skill_brief::onSkillEquipRefresh);
  skills().event_refresh.remove(this, &skill_brief::onSkillHeroRefresh);
  return true;
}

// The three fields are set before refresh because it reads all of them. Having a row only redraws;
// making the object active is left to show. Without a row, skill_hero_index gives NONE and the
// click handlers that test it return early.
bool skill_brief::set_info(index in_index, scene_index_t in_scene_index, int in_set_index) {
  row_ = skills().get_data(in_index);
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  if (row_) {
    refresh();
  } else {
    hide();
  }
  return true;
}

bool skill_brief::show() {
  game_obj().set_active(true);
  // The key checker may have no instance, hence the test. hide removes the entry with the same
  // type and -1, so both calls must keep matching arguments.
  if (auto* keys = ns_input_checker::esc_input_checker::instance()) keys->add_item(esc::SKILL_BRIEF, -1);
  // The buy and equip guides move on to this brief's buttons.
  ns_quest::quest_info_mgr& quests = ns_quest::quest_info_mgr::instance();
  quests.set_step(ns_quest::quest_enum::index::SKILL_BUY, ns_quest::quest_enum::step::SKILL_BUY_CONFIRM);
  quests.set_step(ns_quest::quest_enum::index::SKILL_EQUIP, ns_quest::quest_enum::step::SKILL_EQUIP_BTN);
  return true;
}

// Also reached from set_info and refresh when there is nothing to draw, so it can run on a brief
// that is already inactive.
bool skill_brief::hide() {
  game_obj().set_active(false);
  if (auto* keys = ns_input_checker::esc_input_checker::instance()) keys->remove_item(esc::SKILL_BRIEF, -1);
  // And back to the skill list.
  ns_quest::quest_info_mgr& quests = ns_quest::quest_info_mgr::instance();
  quests.set_step(ns_quest::quest_enum::index::SKILL_BUY, ns_quest::quest_enum::step::SKILL_BUY_ITEM);
  quests.set_step(ns_quest::quest_enum::index::SKILL_EQUIP, ns_quest::quest_enum::step::SKILL_EQUIP_ENTRY);
  return true;
}

bool skill_brief::refresh() {
  // A row whose skill_index has no skill data is treated like no row at all: the brief hides and
  // the call still returns true.
  if (!row_ || !ns_skill::skill_mgr::instance().get_data(row_->skill_index)) {
    hide();
    return true;
  }
  const auto info = owned(row_->index);
  // Level -1 stands for a skill that is not owned. It fails both the "above 1" test of the reset
  // button and the "at least 1" test of the equip buttons, so all three stay hidden.
  int lv = -1;
  bool is_equip = false;
  // An unowned skill is described with the stats of its table row; an owned one replaces them
  // below with the stats of its own entry.
  std::shared_ptr<ns_skill::skill_stat_data> stats = row_->skill_stat_data;
  if (info) {
    // The stats are refreshed before skill_stat_data is read, so the description is not drawn from
    // values of before the refresh.
    info->refresh_stat();
    lv = info->lv();
    // Only the bound scene and set count: a skill equipped in another set still gets the equip
    // button here.
    is_equip = ns_skill_equip::skill_equip_info_mgr_my::instance().is_equipped(scene_index_, set_index_, row_->index);
    stats = info->skill_stat_data();
  }
  if (pic_skill_) pic_skill_->set_info(row_, team::MY_TEAM, scene_index_, set_index_);
  const auto& skill_texts = ns_skill::skill_mgr::instance();
  util_mgr::instance().set_text(
      txt_name_.get(),
      lang_mgr::fill_placeholders("<{0} {1}>", {skill_texts.str_name(row_->skill_index),
                                                ns_unit::unit_mgr::instance().str_lv(lv)}),
      "");
  util_mgr::instance().set_text(txt_desc_.get(), str_desc(stats.get(), *row_), "");
  set_btn_reset(lv);
  refresh_btn_grow(info.get());
  refresh_btn_equip(lv, is_equip);
  return true;
}

std::string skill_brief::str_mp(int in_mp) {
  if (in_mp < 1) return "";
  return lang_mgr::fill_placeholders("{0} {1}", {lang_mgr::instance().get_text("MP"), util_mgr::instance().str_num(
                                                                                          static_cast<std::int64_t>(in_mp))});
}

std::string skill_brief::str_hero_lv(int in_need_lv) {
  if (in_need_lv < 2) return "";
  const std::string text = lang_mgr::fill_placeholders(
      lang_mgr::instance().get_text("HERO_LV_NEED_BRIEF"), {util_mgr::instance().str_num(static_cast<std::int64_t>(in_need_lv))});
  // The whole line takes the warning colour, and the test is strict: with a needed level of 10,
  // hero level 9 gives red and hero level 10 gives plain text.
  const int hero_lv = ns_unit::hero::hero_info_mgr_my::instance().get_lv(ns_unit::hero::hero_enum::index::DEVO);
  return hero_lv < in_need_lv ? util_mgr::instance().str_color(text, SHORT_COLOR) : text;
}

// Builds the text from the inside out: three fixed lines first, then each optional line is
// appended by wrapping the text so far. Returns "" when the skill or its stats are missing, which
// leaves the description blank.
std::string skill_brief::str_desc(const ns_skill::skill_stat_data* in_stats,
                                  const ns_skill_hero::skill_hero_data& in_row) {
  const auto& skill_texts = ns_skill::skill_mgr::instance();
  const auto skill = skill_texts.get_data(in_row.skill_index);
  if (!skill || !in_stats) return "";
  const std::string effect = skill_texts.str_desc(in_stats, BASE_COLOR, false, true);
  const std::string kind = lang_mgr::fill_placeholders(
      "{0} / {1}", {skill_texts.str_use_type(skill->use_type()),
                    ns_property::property_mgr::instance().str_name_with_title(skill->property())});
  const std::string mp = str_mp(in_row.mp);
  const std::string max = ns_unit::unit_mgr::instance().str_lv_max(in_row.max_lv);
  // The slash appears only when both parts exist. With mana and a level cap the line reads "mana /
  // cap"; with mana 0, str_mp gives "" and the cap stands alone.
  std::string cost = !mp.empty() && !max.empty() ? lang_mgr::fill_placeholders("{0} / {1}", {mp, max})
                                                 : (!mp.empty() ? mp : max);
  std::string text = lang_mgr::fill_placeholders("{0}\n{1}\n{2}", {effect, kind, cost});
  const std::string hero_lv = str_hero_lv(in_row.hero_lv);
  // The empty test keeps a skill without a hero level need from getting a blank line; the
  // berserker line below works the same way.
  if (!hero_lv.empty()) text = lang_mgr::fill_placeholders("{0}\n{1}", {text, hero_lv});
  const std::string berserker = str_berserker(in_row.berserker_index);
  if (!berserker.empty()) text = lang_mgr::fill_placeholders("{0}\n{1}", {text, berserker});
  return text;
}

std::string skill_brief::str_berserker(ns_berserker::berserker_enum::index in_index) {
  if (in_index == ns_berserker::berserker_enum::index::NONE) return "";
  return lang_mgr::fill_placeholders(lang_mgr::instance().get_text("SKILL_DESC_BERSERKER_ONLY"),
                                     {ns_berserker::berserker_mgr::instance().str_name(in_index)});
}

// Offered from level 2 up, so levels 1 and -1 both hide it. The amount on the button is the fixed
// price of a reset; what the player gets back is worked out on the click, in show_reset_confirm.
void skill_brief::set_btn_reset(int in_lv) {
  if (!btn_reset_) return;
  if (in_lv > 1) {
    btn_reset_->set_info(ns_skill_hero::skill_hero_enum::RESET_GOODS_TYPE, ns_skill_hero::skill_hero_enum::RESET_COST,
                         false);
    btn_reset_->show();
  } else {
    btn_reset_->hide();
  }
}

// Buy and level up exclude each other: a null in_info means not owned and leads to the buy button.
// That branch reads row_ without a test, so the caller must have checked it, as refresh does.
void skill_brief::refresh_btn_grow(const ns_skill_hero::skill_hero_info* in_info) {
  if (in_info) {
    if (btn_buy_) btn_buy_->hide();
    const std::int64_t cost = skills().get_levelup_cost(in_info);
    if (btn_level_up_) {
      // A cost of 0 or less means there is no level up to offer, so an owned skill may show
      // neither button.
      if (cost > 0) {
        btn_level_up_->set_info(ns_skill_hero::skill_hero_enum::COST_TYPE, cost, false);
        btn_level_up_->show();
      } else {
        btn_level_up_->hide();
      }
    }
    return;
  }
  if (btn_buy_) {
    btn_buy_->set_info(ns_skill_hero::skill_hero_enum::COST_TYPE, row_->cost, false);
    btn_buy_->show();
  }
  if (btn_level_up_) btn_level_up_->hide();
}

// At level 1 or above exactly one of the two is shown; for an unowned skill, at -1, neither is.
void skill_brief::refresh_btn_equip(int in_lv, bool in_is_equip) {
  set_visible(btn_equip_.get(), in_lv >= 1 && !in_is_equip);
  set_visible(btn_unequip_.get(), in_lv >= 1 && in_is_equip);
}

// The brief does not hide itself here; it goes through the skill manager, as onEquipClick does
// after choosing a skill.
void skill_brief::onCloseClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  skills().dispatch_brief_hide();
}

void skill_brief::onBuyClick() {
  // Tested before the sound, so a click without a bound row is silent.
  if (skill_hero_index() == index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_buy_confirm_popup();
}

// Ownership is checked again here, because the skill may have been gained since the button was
// drawn. False means no popup was opened.
bool skill_brief::show_buy_confirm_popup() {
  if (!row_ || owned(row_->index)) return false;
  const auto& skill_texts = ns_skill::skill_mgr::instance();
  if (!skill_texts.get_data(row_->skill_index)) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const std::string body = lang_mgr::fill_placeholders(
      lang.get_text("BUY_CONFIRM2"),
      {skill_texts.str_name(row_->skill_index),
       ns_goods::goods_mgr::instance().str_cost(goods::STAR_STONE, row_->cost, nullptr, true)});
  // The index is copied because the answer comes later, when row_ may hold another skill. The
  // callback does not capture this, and it looks the row up again from the index.
  const index target = row_->index;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("SKILL"), body,
      [target](const obj_list&) { skills().buy(skills().get_data(target).get()); }, nullptr, nullptr, nullptr,
      lang.get_text("BUY"), true);
}

void skill_brief::onLevelUpClick() {
  if (skill_hero_index() == index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  skills().show_levelup_popup(skill_hero_index());
}

// Puts nothing into a slot itself: the skill is handed over with set_deploy_skill, then the brief
// is asked to close.
void skill_brief::onEquipClick() {
  if (skill_hero_index() == index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  deploy().set_deploy_skill(skill_hero_index());
  skills().dispatch_brief_hide();
}

void skill_brief::onUnequipClick() {
  if (skill_hero_index() == index::NONE) return;
  // The slot is looked up at click time; a negative result means the skill is not in this set, and
  // the click ends without sound or change.
  const int slot =
      ns_skill_equip::skill_equip_info_mgr_my::instance().get_slot(scene_index_, set_index_, skill_hero_index());
  if (slot < 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Unequipping is writing NONE into the slot that holds the skill.
  deploy().equip_set(scene_index_, set_index_, slot, index::NONE, true, true);
}

void skill_brief::onResetClick() {
  if (skill_hero_index() == index::NONE || game_info_mgr::instance().is_scrolling()) return;
  show_reset_confirm();
}

bool skill_brief::show_reset_confirm() {
  const auto info = row_ ? owned(row_->index) : nullptr;
  if (!info) return false;
  const std::int64_t refund = skills().get_reset_value(info.get());
  // With nothing to give back no popup opens. A positive refund is named in the question, so the
  // player sees the amount before agreeing.
  if (refund <= 0) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const std::string body = lang_mgr::fill_placeholders(
      lang.get_text("BERSERKER_RESET_CONFIRM"),
      {info->name(), ns_goods::goods_mgr::instance().str_goods(goods::STAR_STONE), util_mgr::instance().str_num(refund)});
  // Copied for the same reason as in the buy popup: the reset must hit the skill that was asked
  // about, even if the brief has moved on.
  const index target = row_->index;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("SKILL"), body, [target](const obj_list&) { skills().do_reset(target); }, nullptr, nullptr,
      nullptr, lang.get_text("RESET"), true);
}

// The arguments are ignored, so a change in any scene or set redraws. An inactive brief skips the
// work, and set_info draws afresh when it is next bound.
void skill_brief::onSkillEquipRefresh(scene_index_t, int, int) {
  if (game_obj().active_in_hierarchy()) refresh();
}

void skill_brief::onSkillHeroRefresh(index in_index) {
  if (!game_obj().active_in_hierarchy()) return;
  // NONE counts as "any skill may have changed". With skill A shown, an event for A or NONE
  // redraws and one for skill B does not.
  if (in_index == index::NONE || in_index == skill_hero_index()) refresh();
}

}  // namespace ns_hero::manage
