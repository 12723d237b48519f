/*
 * Shows one owned form and sells it levels one at a time. set_info binds the form and draws it; a
 * press goes to the rules object, and the refresh event brings control back to redraw or close the
 * popup. The drawing steps all read berserker_info_, so they run only while a form is bound. The
 * unit figure is kept between draws and rebuilt only when the form changes.
 */
#include "src/features/berserker/ui/berserker_levelup.h"

#include "engine/core/game_object.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_ui.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"

namespace ns_berserker::levelup {

namespace {

// Shorthand for the rules singleton, which supplies the prices, ratios and abilities shown here
// and performs the level-up.
berserker_mgr& forms() { return berserker_mgr::instance(); }

std::string str_ability(berserker_enum::index in_index, std::int64_t in_lv) {
  const auto ability = forms().calc_ability(in_index, static_cast<int>(in_lv));
  return ns_ability::ability_mgr::instance().str_ability_using_data(ability.get(), -1, ns_skill::skill_enum::index::NONE,
                                                                    "", false, true);
}

std::string str_attack(berserker_enum::index in_index, std::int64_t in_lv) {
  return lang_mgr::fill_placeholders(
      "{0} : {1}", {lang_mgr::instance().get_text("BERSERKER_BUFF_ATTACK"),
                    util_mgr::instance().str_percent(forms().calc_attack_ratio(in_index, static_cast<int>(in_lv)), true)});
}

}  // namespace

// Creates the window first, since the figure's box and the shared parts are placed inside it, then
// passes the component to build_parts to receive the name, description and button.
void berserker_levelup::build(engine::game_object& root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(root, {640.0f, 560.0f});
  auto* p = root.add_component<berserker_levelup>();
  p->transform_unit_ = kit::make_box(window, "transform_unit", {-200.0f, 200.0f}, {180.0f, 200.0f});
  build_parts(window, p,
              {.name_pos = {80.0f, 190.0f},
               .name_size = {400.0f, 50.0f},
               .desc_y = -20.0f,
               .desc_size = {280.0f, 160.0f},
               .btn_y = -190.0f,
               .close_pos = {290.0f, 250.0f}});
}

void berserker_levelup::init() {
  util_mgr::instance().check_null(TAG, transform_unit_.get(), "transform_unit");
  init_parts(TAG);
}

// Subscribes only when the base class agrees, and remove_event mirrors this, so the refresh
// handler is added and removed in step with the base's own events.
bool berserker_levelup::add_event() {
  if (!levelup_popup_base::add_event()) return false;
  forms().event_refresh.add(this, &berserker_levelup::onBerserkerRefresh);
  return true;
}

bool berserker_levelup::remove_event() {
  if (!levelup_popup_base::remove_event()) return false;
  forms().event_refresh.remove(this, &berserker_levelup::onBerserkerRefresh);
  return true;
}

bool berserker_levelup::set_info(const obj_list& in_obj_list) {
  // Cleared before any check, so a refused call cannot leave the form of an earlier opening bound.
  berserker_info_ = nullptr;
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto index = util_mgr::instance().unpack<berserker_enum::index>(in_obj_list, 0, berserker_enum::index::NONE);
  if (index == berserker_enum::index::NONE) return false;
  auto info = berserker_info_mgr_my::instance().get_item(index);
  if (!info || info->is_lv_max()) return false;
  berserker_info_ = std::move(info);
  draw();
  return true;
}

bool berserker_levelup::refresh() {
  if (!berserker_info_ || berserker_info_->is_lv_max()) return false;
  draw();
  return true;
}

// Needs a bound form: the steps below dereference berserker_info_ without checking it.
void berserker_levelup::draw() {
  set_unit();
  set_name();
  set_desc();
  set_cost();
}

void berserker_levelup::set_unit() {
  const berserker_enum::index index = berserker_info_->index();
  // A level-up leaves the form index unchanged, so repeated presses keep the same figure. Testing
  // unit_ as well lets a figure that could not be made be tried again at the next draw.
  if (unit_ && unit_berserker_index_ == index) return;
  dispose_unit();
  if (!transform_unit_) return;
  ns_unit::unit_ui* made = ns_unit::unit_mgr::instance().make_unit_ui(
      ns_unit::unit_enum::unit_type::HERO, 0, transform_unit_.get(), {0.0f, 0.0f},
      {FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE}, logic::enums::ANCHOR_PRESET::CENTER_TOP, true, -1, -1, index, false);
  if (!made) return;
  made->set_color(engine::color(1.0f, 1.0f, 1.0f, 1.0f));
  unit_ = made;
  unit_berserker_index_ = index;
}

void berserker_levelup::set_name() {
  const std::int64_t lv = berserker_info_->lv();
  std::string name = forms().str_name(berserker_info_->index());
  // A level of 0 or below shows the bare name.
  if (lv > 0) name = lang_mgr::fill_placeholders("{0} {1}", {name, ns_unit::unit_mgr::instance().str_lv(lv)});
  util_mgr::instance().set_text(txt_name_.get(), name, "");
}

void berserker_levelup::set_desc() {
  const std::int64_t lv = berserker_info_->lv();
  if (lv <= 0) return;
  const berserker_enum::index index = berserker_info_->index();
  // The texts compare the current level with the next one.
  const util_mgr& u = util_mgr::instance();
  // An ability level raises the ability instead of the attack: both lines show what changes.
  if (forms().is_ability_add_enable(index, static_cast<int>(lv + 1))) {
    u.set_text(txt_from_.get(), str_ability(index, lv), "");
    u.set_text(txt_to_.get(), str_ability(index, lv + 1), "");
  } else {
    u.set_text(txt_from_.get(), str_attack(index, lv), "");
    u.set_text(txt_to_.get(), str_attack(index, lv + 1), "");
  }
}

void berserker_levelup::set_cost() {
  if (!btn_levelup_) return;
  const auto price = berserker_info_ && !berserker_info_->is_lv_max() ? forms().get_levelup_cost(berserker_info_.get())
                                                                       : nullptr;
  // The order matters: a missing price is caught before it is dereferenced, and the button is
  // given only a price that is not empty. If the button refuses the price, it is hidden too.
  if (!price || price->is_empty() ||
      !btn_levelup_->set_info(berserker_enum::LEVELUP_COST_TYPE, price.get(), false)) {
    btn_levelup_->hide();
    return;
  }
  // Undoes a hide from an earlier draw that had no price.
  btn_levelup_->show();
}

void berserker_levelup::onLevelupTouch() {
  if (did_click() || !berserker_info_ || !btn_levelup_) return;
  // On success nothing is drawn here, because do_levelup raises the refresh that leads to
  // onBerserkerRefresh. On refusal the button is reset.
  if (!forms().do_levelup(berserker_info_.get())) btn_levelup_->reset();
}

// Reprices on a change of any goods type, not just the level-up currency.
void berserker_levelup::onGoodsRefresh(ns_goods::goods_enum::goods_type) {
  if (berserker_info_) set_cost();
}

// The form named by the event is ignored; the bound form's own state decides. The press that
// reaches the cap closes the popup here instead of drawing a next level that does not exist.
void berserker_levelup::onBerserkerRefresh(berserker_enum::index) {
  if (!berserker_info_ || berserker_info_->is_lv_max()) {
    hide(true);
    return;
  }
  draw();
}

void berserker_levelup::dispose_unit() {
  // The pointer is taken before unit_ is cleared, as it could not be read from there afterwards.
  // Clearing both fields makes a second call do nothing.
  ns_unit::unit_ui* figure = unit_.get();
  unit_.reset();
  unit_berserker_index_ = berserker_enum::index::NONE;
  if (figure) util_mgr::instance().dispose(&figure->game_obj(), 0.0f);
}

void berserker_levelup::dispose() {
  popup::dispose();
  dispose_unit();
}

}  // namespace ns_berserker::levelup
