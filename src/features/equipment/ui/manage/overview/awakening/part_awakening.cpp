/*
 * Draws the awakening page for one equipment row and sends a confirmed awakening to the
 * blacksmith. refresh stores the row, looks up the player's info for it and from that sets the
 * button, the help line and the ability texts. A click passes through onAwakeningClick and the
 * confirmation popup to onAwakening, which uses the stored row.
 */
#include "src/features/equipment/ui/manage/overview/awakening/part_awakening.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/blacksmith/blacksmith_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/ui/manage/overview/ability_text.h"

namespace ns_equipment::manage::overview::awakening {

void part_awakening::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_ability_have_.get(), "txt_ability_have");
  u.check_null(TAG, txt_ability_equip_.get(), "txt_ability_equip");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, btn_awakening_.get(), "btn_awakening");
}

bool part_awakening::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const util_mgr& u = util_mgr::instance();
  auto row = u.unpack<std::shared_ptr<ns_equipment::equipment_data>>(in_obj_list, 0, nullptr);
  if (!row) return false;
  data_ = row;
  did_refresh_ = true;
  const auto info = equipment_info_mgr_my::instance().get_info(row->index);
  // Without info the defaults stand, so the abilities are still drawn at level 1 and awakening 0.
  ability_text::step current;
  if (info) {
    current = {info->lv(), info->awakening()};
    refresh_btn_awakening(*info);
    const int need_lv = ns_blacksmith::blacksmith_mgr::instance().get_awakening_need_lv(info->awakening());
    // With a needed level of 50, the help shows at level 49 and disappears at 50; a needed level
    // of 0 or less shows none. The button does not depend on this, only on the cost.
    const bool is_help = need_lv > 0 && info->lv() < need_lv;
    if (is_help) {
      u.set_text(txt_help_.get(),
                 lang_mgr::fill_placeholder(lang_mgr::instance().get_text("EQUIPMENT_AWAKENING_HELP"), 0,
                                            u.str_num(need_lv)),
                 "");
    }
    u.set_visible_obj(txt_help_.get(), is_help);
  } else {
    u.set_visible_obj(btn_awakening_.get(), false);
    u.set_visible_obj(txt_help_.get(), false);
  }
  // The preview raises the awakening and keeps the level: level 30 with awakening 2 is compared
  // with level 30 and awakening 3. Without info no preview is passed.
  const ability_text::step next{current.lv, current.awakening + 1};
  ability_text::draw(*row, current, info ? &next : nullptr, txt_ability_equip_.get(), txt_ability_have_.get());
  return true;
}

void part_awakening::refresh_btn_awakening(const equipment_info& in_info) {
  const int cost = ns_blacksmith::blacksmith_mgr::instance().get_awakening_cost(in_info.awakening());
  // A cost below 1 means there is no awakening to offer from this stage, so the button is hidden;
  // set_cost_text would refuse such a cost too.
  if (cost < 1) {
    util_mgr::instance().set_visible_obj(btn_awakening_.get(), false);
    return;
  }
  if (btn_awakening_) btn_awakening_->set_cost_text(in_info.card(), cost);
  util_mgr::instance().set_visible_obj(btn_awakening_.get(), true);
}

void part_awakening::onAwakeningClick() {
  if (!data_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_awakening_confirm_popup();
}

bool part_awakening::show_awakening_confirm_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  // The callback runs later, when the popup is answered, so it holds a reference it can test
  // rather than a bare this.
  engine::ref<part_awakening> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("AWAKENING2"), lang.get_text("AWAKENING_CONFIRM"),
      [self](const obj_list& in_obj_list) {
        if (self) self->onAwakening(in_obj_list);
      },
      nullptr, nullptr, nullptr, lang.get_text("AWAKENING2"), true);
}

void part_awakening::onAwakening(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // The row is read when the confirmation is answered, so it is the one stored by the latest
  // refresh.
  if (data_) ns_blacksmith::blacksmith_mgr::instance().awakening(data_->index);
}

}  // namespace ns_equipment::manage::overview::awakening
