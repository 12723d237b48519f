/*
 * Shows a compose pair and passes compose and lock requests on to their managers. refresh stores
 * the source row, asks the blacksmith for the item it composes into and fills both item views,
 * then setup_count limits the count input by the cards held. Selections in that input come back
 * through onCountInputSelect and update the two previews. The compose, compose-all and lock
 * handlers work on the source row stored by refresh.
 */
#include "src/features/equipment/ui/manage/overview/compose/part_compose.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/blacksmith/blacksmith_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"

namespace ns_equipment::manage::overview::compose {

namespace {

// Used only for the preview of spent cards; the possible count comes from the blacksmith's
// get_compose_make_count, so both must follow the same price per item.
constexpr std::int64_t CARDS_PER_ITEM = 5;

}  // namespace

void part_compose::set_widgets(const widgets& in_w) {
  game_obj_contents_ = in_w.contents;
  obj_from_ = in_w.obj_from;
  obj_to_ = in_w.obj_to;
  count_input_ = in_w.count;
  btn_compose_ = in_w.btn_compose;
  btn_compose_all_ = in_w.btn_compose_all;
  btn_lock_ = in_w.btn_lock;
  btn_unlock_ = in_w.btn_unlock;
}

void part_compose::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, game_obj_contents_.get(), "contents");
  u.check_null(TAG, obj_from_.get(), "obj_from");
  u.check_null(TAG, obj_to_.get(), "obj_to");
  u.check_null(TAG, count_input_.get(), "count_input");
  u.check_null(TAG, btn_compose_.get(), "btn_compose");
  u.check_null(TAG, btn_lock_.get(), "btn_lock");
  u.check_null(TAG, btn_unlock_.get(), "btn_unlock");
}

bool part_compose::add_event() {
  if (!part_abstract::add_event()) return false;
  if (count_input_) count_input_->event_select.add(this, &part_compose::onCountInputSelect);
  return true;
}

bool part_compose::remove_event() {
  if (!part_abstract::remove_event()) return false;
  if (count_input_) count_input_->event_select.remove(this, &part_compose::onCountInputSelect);
  return true;
}

bool part_compose::refresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  equipment_data_from_ = u.unpack<row_ptr>(in_obj_list, 0, nullptr);
  scene_index_ = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 1, ns_scene::scene_enum::index::NONE);
  set_index_ = u.unpack<int>(in_obj_list, 2, -1);
  did_refresh_ = true;
  equipment_data_to_ = ns_blacksmith::blacksmith_mgr::instance().find_compose_equipment(equipment_data_from_.get());
  // With no row or nothing to compose into, the whole content is hidden. The result is still true,
  // because the parameters were accepted and the page counts as refreshed.
  if (!equipment_data_from_ || !equipment_data_to_) {
    u.set_visible_obj(game_obj_contents_.get(), false);
    return true;
  }
  u.set_visible_obj(game_obj_contents_.get(), true);
  // Both views get their rows before the count is set up, because onCountInputSelect writes its
  // counts into these same objects.
  if (obj_from_) obj_from_->set_info(equipment_data_from_, scene_index_, set_index_);
  if (obj_to_) obj_to_->set_info(equipment_data_to_, scene_index_, set_index_);
  const auto info = equipment_info_mgr_my::instance().get_info(equipment_data_from_->index);
  // Without info for the source item both views stay visible, but there is no count to choose and
  // no compose button.
  u.set_visible_obj(count_input_.get(), info != nullptr);
  u.set_visible_obj(btn_compose_.get(), info != nullptr);
  if (info) setup_count(*info);
  refresh_btn_lock(info.get());
  return true;
}

void part_compose::setup_count(const equipment_info& in_info) {
  count_input* input = count_input_.get();
  if (!input) return;
  const std::int64_t make = ns_blacksmith::blacksmith_mgr::instance().get_compose_make_count(in_info.card());
  // A make count of 3 gives the range 1 to 3, so zero cannot be chosen; a make count of 0 gives 0
  // to 0.
  if (make >= 1) {
    input->set_info(1, make);
  } else {
    input->set_info(0, 0);
  }
  // Preselects the largest count. It has to follow set_info, which sets the range that count_max
  // reports.
  input->set_count_current(input->count_max());
}

void part_compose::onCountInputSelect(std::int64_t in_count) {
  // Negative counts are ignored and leave both previews as they are. A count of 3 shows -15 on the
  // source and 3 on the result.
  if (in_count < 0) return;
  if (obj_from_) obj_from_->set_count(-CARDS_PER_ITEM * in_count);
  if (obj_to_) obj_to_->set_count(in_count);
}

void part_compose::refresh_btn_lock(const equipment_info* in_info) {
  const util_mgr& u = util_mgr::instance();
  // Without info both buttons are hidden; otherwise exactly one is asked to show, the one for the
  // opposite of the current lock state. The pointer test must stay in front of is_lock.
  u.set_visible_obj(btn_lock_.get(), in_info && !in_info->is_lock());
  u.set_visible_obj(btn_unlock_.get(), in_info && in_info->is_lock());
}

void part_compose::onComposeClick() {
  if (!equipment_data_from_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // select_count gives 0 when setup_count found nothing to make and -1 without a count input, and
  // the value is passed on as it is.
  ns_blacksmith::blacksmith_mgr::instance().compose(equipment_data_from_->index, select_count());
}

void part_compose::onComposeAllClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_compose_all_confirm();
}

bool part_compose::show_compose_all_confirm() {
  const lang_mgr& lang = lang_mgr::instance();
  // The confirmation may be answered after this page is gone, so the callback tests its reference
  // before calling back.
  engine::ref<part_compose> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("COMPOSE_ALL"), lang.get_text("COMPOSE_ALL_CONFIRM"),
      [self](const obj_list& in_obj_list) {
        if (self) self->onComposeAll(in_obj_list);
      },
      nullptr, nullptr, nullptr, lang.get_text("COMPOSE2"), true);
}

void part_compose::onComposeAll(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // The shown row only supplies the type; the chosen count plays no part in composing all.
  if (equipment_data_from_) ns_blacksmith::blacksmith_mgr::instance().compose_all(equipment_data_from_->type);
}

void part_compose::onLockClick() { lock(true); }
void part_compose::onUnlockClick() { lock(false); }

void part_compose::lock(bool in_is_lock) {
  // Both lock buttons end here, and a click during scrolling is dropped without a sound. Only the
  // lock itself is set; the buttons swap when refresh_btn_lock next runs.
  if (!equipment_data_from_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  equipment_info_mgr_my::instance().lock_set(equipment_data_from_->index, in_is_lock);
}

}  // namespace ns_equipment::manage::overview::compose
