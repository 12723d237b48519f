/*
 * Binds one berserker form to a scene and set, then draws texts, buttons and the hero figure from
 * the form's data row and, if the player owns it, from the owned info. set_info stores the binding
 * and calls refresh, which manager events call again while the panel is active. The click handlers
 * leave the binding alone and pass the request to a manager, with a confirmation popup in front of
 * buying and resetting. The figure is kept between refreshes and remade for another form.
 */
#include "src/features/hero/ui/berserker/berserker_brief.h"

#include "engine/core/game_object.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "src/model/player/goods_mgr.h"

namespace ns_hero::manage {

namespace {

using team = ns_team::team_enum::team_type;
using goods = ns_goods::goods_enum::goods_type;
using esc = ns_input_checker::esc_input_enum::type;
using berserker_enum = ns_berserker::berserker_enum;

ns_berserker::berserker_mgr& forms() { return ns_berserker::berserker_mgr::instance(); }
// Null means the player does not own the form; refresh and the handlers choose their path on that.
std::shared_ptr<ns_berserker::berserker_info> owned(berserker_brief::index in_index) {
  return ns_berserker::berserker_info_mgr_my::instance().get_item(in_index);
}

void set_visible(const engine::component* in_c, bool in_value) {
  if (in_c) in_c->game_obj().set_active(in_value);
}

}  // namespace

void berserker_brief::set_widgets(const widgets& in_w) {
  txt_name_ = in_w.txt_name;
  txt_desc_title_ = in_w.txt_desc_title;
  txt_desc_ = in_w.txt_desc;
  txt_ability_ = in_w.txt_ability;
  btn_equip_ = in_w.btn_equip;
  btn_buy_ = in_w.btn_buy;
  btn_levelup_ = in_w.btn_levelup;
  btn_reset_ = in_w.btn_reset;
  transform_unit_ = in_w.transform_unit;
}

void berserker_brief::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_desc_title_.get(), "txt_desc_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, txt_ability_.get(), "txt_ability");
  u.check_null(TAG, btn_equip_.get(), "btn_equip");
  u.check_null(TAG, btn_buy_.get(), "btn_buy");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  u.check_null(TAG, btn_reset_.get(), "btn_reset");
  u.check_null(TAG, transform_unit_.get(), "transform_unit");
  add_event();
}

// Subscribes to two managers, because the level and price depend on the form while the equip
// button depends on what the set holds.
bool berserker_brief::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  forms().event_refresh.add(this, &berserker_brief::onBerserkerRefresh);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.add(this, &berserker_brief::onBerserkerEquipRefresh);
  return true;
}

bool berserker_brief::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  forms().event_refresh.remove(this, &berserker_brief::onBerserkerRefresh);
  ns_berserker_equip::berserker_equip_mgr::instance().event_refresh.remove(this,
                                                                          &berserker_brief::onBerserkerEquipRefresh);
  return true;
}

// The figure was made by this panel, so it is disposed of together with it.
void berserker_brief::dispose() {
  ComponentCustomCallback::dispose();
  dispose_unit();
}

bool berserker_brief::set_info(index in_index, scene_index_t in_scene_index, int in_set_index) {
  // NONE is turned away before anything is stored, so the previous binding survives. An index
  // without a data row does replace it, and refresh then answers false.
  if (in_index == index::NONE) return false;
  berserker_data_ = forms().get_data(in_index);
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  return refresh();
}

bool berserker_brief::show() {
  game_obj().set_active(true);
  // Each show adds a back-key entry that hide removes with the same type and -1, so visibility
  // should change through these methods and not by set_active alone.
  if (auto* keys = ns_input_checker::esc_input_checker::instance()) keys->add_item(esc::BERSERKER_BRIEF, -1);
  return true;
}

bool berserker_brief::show(index in_index, scene_index_t in_scene_index, int in_set_index) {
  // A form that cannot be drawn closes the panel, so it does not stay open with the details of
  // another form. The answer is then hide's, which is true.
  if (!set_info(in_index, in_scene_index, in_set_index)) return hide();
  return show();
}

bool berserker_brief::hide() {
  game_obj().set_active(false);
  if (auto* keys = ns_input_checker::esc_input_checker::instance()) keys->remove_item(esc::BERSERKER_BRIEF, -1);
  return true;
}

bool berserker_brief::refresh() {
  if (!berserker_data_) return false;
  const ns_berserker::berserker_data& row = *berserker_data_;
  const auto info = owned(row.index);
  const util_mgr& u = util_mgr::instance();
  // Level 0 stands for a form that is not owned; the name and the reset button below rely on it.
  std::int64_t lv = 0;
  if (info) {
    lv = info->lv();
    if (btn_buy_) btn_buy_->hide();
    if (btn_levelup_) {
      // There is no price at the maximum level. The null check comes first in the condition, so
      // set_info is not called without a price and the button is hidden.
      const auto price = info->is_lv_max() ? nullptr : forms().get_levelup_cost(info.get());
      if (price && btn_levelup_->set_info(berserker_enum::LEVELUP_COST_TYPE, price.get(), false)) {
        btn_levelup_->show();
      } else {
        btn_levelup_->hide();
      }
    }
  } else {
    if (btn_buy_) {
      // An unowned form offers buying in place of levelling up, at the cost in its data row.
      if (btn_buy_->set_info(berserker_enum::BUY_COST_TYPE, static_cast<std::int64_t>(row.cost), false)) {
        btn_buy_->show();
      } else {
        btn_buy_->hide();
      }
    }
    if (btn_levelup_) btn_levelup_->hide();
  }
  set_unit();
  std::string name = row.name;
  // An owned form at level 3 shows its name, a space and the level text for 3; an unowned one
  // shows the bare name.
  if (lv > 0) name = lang_mgr::fill_placeholders("{0} {1}", {name, ns_unit::unit_mgr::instance().str_lv(lv)});
  u.set_text(txt_name_.get(), name, "");
  u.set_text(txt_desc_title_.get(), str_desc_title(), "");
  // Of the mode's numbers only the attack ratio comes from the owned info; the rest are read from
  // the data row.
  u.set_text(txt_desc_.get(), str_desc(row, info ? info->attack_ratio() : row.buff_attack), "");
  // For an unowned form the ability is calculated at level 1, as a preview of what buying brings.
  const auto ability = info ? info->ability() : forms().calc_ability(row.index, 1);
  u.set_text(txt_ability_.get(),
             ns_ability::ability_mgr::instance().str_ability_using_data(ability.get(), -1,
                                                                        ns_skill::skill_enum::index::NONE, "", false, true),
             "");
  // Equipping is offered only for an owned form that is not already in the bound scene and set.
  set_visible(btn_equip_.get(),
              info && !ns_berserker_equip::berserker_equip_info_mgr::is_equipped(team::MY_TEAM, scene_index_, set_index_,
                                                                                 row.index));
  if (btn_reset_) {
    // At level 1 there is nothing to reset, so the button needs level 2 or higher.
    if (lv > 1 && btn_reset_->set_info(berserker_enum::RESET_GOODS_TYPE, std::int64_t{berserker_enum::RESET_COST}, false)) {
      btn_reset_->show();
    } else {
      btn_reset_->hide();
    }
  }
  return true;
}

std::string berserker_brief::str_desc_title() {
  const lang_mgr& lang = lang_mgr::instance();
  return lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}\n{4}",
      {lang.get_text("BERSERKER_BUFF_ATTACK"), lang.get_text("BERSERKER_BUFF_ATTACK_SPEED"),
       lang.get_text("BERSERKER_BUFF_MOVE_SPEED"), lang.get_text("BERSERKER_CHARGE"), lang.get_text("BERSERKER_TIME")});
}

// The five lines must keep the order of str_desc_title, since labels and values are matched only
// by line position.
std::string berserker_brief::str_desc(const ns_berserker::berserker_data& in_row, float in_attack_ratio) {
  const util_mgr& u = util_mgr::instance();
  const std::string duration = lang_mgr::fill_placeholders(
      "{0}{1}", {util_mgr::str_float(u.convert_decimal_point(in_row.duration, 1)), lang_mgr::instance().get_text("SEC")});
  return lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}\n{4}",
      {u.str_percent(in_attack_ratio, true), u.str_percent(in_row.buff_attack_speed, true),
       u.str_percent(in_row.buff_move_speed, true), u.str_num(in_row.charge_speed), duration});
}

void berserker_brief::set_unit() {
  const index form = berserker_data_->index;
  // Refresh runs on every event, so a figure that already shows this form is kept. After a switch
  // from one form to another the indices differ and the old figure is disposed of first.
  if (unit_ && unit_berserker_index_ == form) return;
  dispose_unit();
  if (!transform_unit_) return;
  ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::unit_type::HERO, 0, transform_unit_.get(), {0.0f, 0.0f},
      {FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE}, logic::enums::ANCHOR_PRESET::CENTER_TOP, true, -1, -1, form, false);
  if (!made) return;
  made->set_color(engine::color(1.0f, 1.0f, 1.0f, 1.0f));
  // The form is recorded only once a figure exists, so a failed creation is tried again on the
  // next refresh.
  unit_ = made;
  unit_berserker_index_ = form;
}

void berserker_brief::dispose_unit() {
  // The pointer is taken before the reference is cleared, so the members are already empty when
  // the object is disposed of.
  ns_unit::unit_ui* figure = unit_.get();
  unit_.reset();
  unit_berserker_index_ = index::NONE;
  if (figure) util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
}

bool berserker_brief::is_action_enable() const {
  // Actions need a bound form and are ignored while the game reports scrolling.
  return berserker_data_ && !game_info_mgr::instance().is_scrolling();
}

void berserker_brief::onCloseClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The panel does not hide itself here; the request goes out through the manager.
  forms().dispatch_brief_hide();
}

void berserker_brief::onEquipClick() {
  // Ownership is checked again on the click and not left to the button's visibility alone.
  if (!is_action_enable() || !owned(berserker_index())) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_berserker_equip::berserker_equip_mgr::instance().equip_set(scene_index_, set_index_, berserker_index(), true, true);
}

void berserker_brief::onBuyClick() {
  if (!is_action_enable()) return;
  show_buy_confirm();
}

bool berserker_brief::show_buy_confirm() {
  if (owned(berserker_index())) return false;
  const lang_mgr& lang = lang_mgr::instance();
  // The callback copies the index and looks the row up again on confirmation, so it uses neither
  // this panel nor a form bound in the meantime.
  const index target = berserker_index();
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("BERSERKER"), lang_mgr::fill_placeholders(lang.get_text("BUY_CONFIRM"), {berserker_data_->name}),
      [target](const obj_list&) { forms().buy(forms().get_data(target).get()); }, nullptr, nullptr, nullptr,
      lang.get_text("BUY"), true);
}

void berserker_brief::onLevelupClick() {
  if (!is_action_enable()) return;
  forms().show_levelup(berserker_index());
}

void berserker_brief::onResetClick() {
  if (!is_action_enable()) return;
  show_reset_confirm();
}

bool berserker_brief::show_reset_confirm() {
  const auto info = owned(berserker_index());
  if (!info) return false;
  const auto refund = forms().get_reset_value(info.get());
  // An absent or empty refund stops the reset before a popup opens, and it also guards the number
  // formatting below.
  if (!refund || refund->is_empty()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const std::string body = lang_mgr::fill_placeholders(
      lang.get_text("BERSERKER_RESET_CONFIRM"),
      {berserker_data_->name, ns_goods::goods_mgr::instance().str_goods(goods::BERSERKER_STONE),
       lib_infinity_number::util_infinity_number::instance().str_num(refund.get())});
  // Copied for the same reason as in the buy confirmation: the reset applies to the form named in
  // the text.
  const index target = berserker_index();
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("BERSERKER"), body, [target](const obj_list&) { forms().do_reset(target); }, nullptr, nullptr,
      nullptr, lang.get_text("RESET"), true);
}

void berserker_brief::onBerserkerRefresh(index) {
  // The index is ignored and the bound form is redrawn. An inactive panel skips the event; show
  // with an index draws afresh, while the plain show only makes the panel visible.
  if (game_obj().active_in_hierarchy() && enabled()) refresh();
}

void berserker_brief::onBerserkerEquipRefresh(scene_index_t, int) {
  if (game_obj().active_in_hierarchy() && enabled()) refresh();
}

}  // namespace ns_hero::manage
