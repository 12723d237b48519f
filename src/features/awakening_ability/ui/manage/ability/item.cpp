/*
 * Shows one slot of the player's store as a row and passes its clicks back. A slot is in one of
 * three states: absent from the store (not opened yet), stored but empty (ready for the first
 * roll), or filled. Text, lock and open button each look the slot up again through slot_of, so the
 * row keeps no copy that could go stale.
 */
#include "src/features/awakening_ability/ui/manage/ability/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"

namespace ns_awakening_ability::manage::ability {

namespace {

std::shared_ptr<awakening_ability_info> slot_of(const item_data* in_data) {
  return in_data ? awakening_ability_info_mgr_my::instance().get_item(in_data->slot()) : nullptr;
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_.get(), "txt");
  u.check_null(TAG, btn_lock_.get(), "btn_lock");
  u.check_null(TAG, btn_open_.get(), "btn_open");
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  set_text();
  set_lock();
  set_open();
  return true;
}

// For slot 2, set_text asks with 3: the help gets 3 in its placeholder 0, and if the slot is
// already opened the result takes the form help(mark).
std::string item::str_open_help(int in_n, bool in_is_enable) {
  if (in_n < 1) return "";
  const lang_mgr& lang = lang_mgr::instance();
  std::string help = lang_mgr::fill_placeholder(lang.get_text("AWAKENING_ABILITY_OPEN_HELP"), 0, std::to_string(in_n));
  if (!in_is_enable) return help;
  return lang_mgr::fill_placeholders("{0}({1})", {help, lang.get_text("AWAKENING_ABILITY_OPEN_ENABLE")});
}

bool item::set_text() {
  // A false here does not stop refresh, which ignores the results of its three steps.
  if (!data() || data()->slot() < 0 || !txt_) return false;
  const auto slot = slot_of(data().get());
  std::string text;
  if (slot && !slot->is_empty()) {
    const auto option = slot->ability();
    text = ns_ability::ability_mgr::instance().str_ability_using_data(
        option.get(), -1, ns_skill::skill_enum::index::NONE,
        awakening_ability_mgr::instance().get_grade_color(slot->grade()), false, true);
  } else {
    // Slots count from 0 and awakenings from 1. A stored slot that reaches this branch is empty,
    // so it gets the mark.
    text = str_open_help(data()->slot() + 1, slot != nullptr);
  }
  txt_->set_text(text);
  return true;
}

bool item::set_lock() {
  if (!btn_lock_) return false;
  const auto slot = slot_of(data().get());
  // An empty or absent slot has nothing to lock, so the icon and both lock buttons are hidden for
  // it.
  const bool filled = slot && !slot->is_empty();
  const bool locked = filled && slot->is_lock_;
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(img_lock_.get(), locked);
  u.set_visible_obj(btn_lock_off_.get(), locked);
  u.set_visible_obj(btn_lock_.get(), filled && !locked);
  return true;
}

bool item::set_open() {
  if (!btn_open_) return false;
  const auto slot = slot_of(data().get());
  const util_mgr& u = util_mgr::instance();
  if (slot && !slot->is_empty()) {
    btn_open_->hide();
    u.set_visible_obj(img_open_alarm_.get(), false);
    return true;
  }
  btn_open_->show();
  // A slot not opened yet still shows the button, at half opacity and without the dot; onOpenClick
  // ignores its clicks through is_open_enable.
  btn_open_->set_alpha(slot ? 1.0f : 0.5f);
  u.set_visible_obj(img_open_alarm_.get(), slot != nullptr);
  return true;
}

bool item::is_open_enable() const {
  const auto slot = slot_of(data().get());
  return slot && slot->is_empty();
}

void item::onLockClick() {
  // Clicks are dropped while scrolling, so that dragging the list does not toggle a lock.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  awakening_ability_info_mgr_my::instance().lock_toggle(data()->slot());
}

void item::onOpenClick() {
  if (!data() || game_info_mgr::instance().is_scrolling() || !is_open_enable()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  awakening_ability_mgr::instance().set_ability_first(data()->slot());
}

}  // namespace ns_awakening_ability::manage::ability
