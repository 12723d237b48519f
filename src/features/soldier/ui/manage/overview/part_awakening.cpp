/*
 * Draws the awakening page and starts an awakening on a tap. Each refresh takes the soldier
 * through take_soldier, derives the count and whether it is the maximum, and from these picks the
 * description widget, the button and the help line. The tap handler looks the entry up again
 * instead of keeping the one last drawn.
 */
#include "src/features/soldier/ui/manage/overview/part_awakening.h"

#include <cstdint>
#include <memory>

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/soldier/ui/manage/overview/part_levelup.h"

namespace ns_soldier::manage::overview {

void part_awakening::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, desc_single_.get(), "desc_single");
  u.check_null(TAG, desc_double_.get(), "desc_double");
  u.check_null(TAG, btn_awakening_.get(), "btn_awakening");
  set_title("SKILL");
  if (btn_awakening_) btn_awakening_->set_title(lang_mgr::instance().get_text("AWAKENING"));
  layout_refresh::dispatch_refresh();
}

bool part_awakening::refresh(const obj_list& in_obj_list) {
  std::shared_ptr<ns_unit::soldier::soldier_data> row;
  std::shared_ptr<ns_unit::soldier::soldier_info> entry;
  if (!take_soldier(in_obj_list, row, entry)) return false;
  const util_mgr& u = util_mgr::instance();
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();

  // These defaults serve a soldier not owned: count 0 and not at the maximum, so the double
  // description shows the skill at 0 and 1.
  int count = 0;
  bool is_max = false;
  if (entry) {
    u.set_visible_obj(btn_awakening_all_.get(), true);
    count = entry->awakening();
    is_max = entry->is_awakening_max();
  } else {
    u.set_visible_obj(btn_awakening_.get(), false);
    u.set_visible_obj(btn_awakening_all_.get(), false);
  }

  // Exactly one description is visible, because at the maximum there is no next count to compare
  // with.
  u.set_visible_obj(desc_single_.get(), is_max);
  u.set_visible_obj(desc_double_.get(), !is_max);
  if (is_max) {
    if (desc_single_) desc_single_->set_info(row.get(), count);
  } else if (desc_double_) {
    desc_double_->set_info(row.get(), count);
  }

  // The -1 at the maximum fails the cost test below, which hides the button without a separate
  // case.
  const std::int64_t cost = is_max ? -1 : soldiers.get_awakening_cost(entry.get());
  // The entry test also guards entry->card(), which is read for the price text.
  if (entry && cost > 0 && btn_awakening_) {
    btn_awakening_->set_cost_text(str_card_cost(entry->card(), cost));
    btn_awakening_->show();
  } else if (btn_awakening_) {
    btn_awakening_->hide();
  }

  set_help("EQUIPMENT_AWAKENING_HELP", soldiers.get_awakening_need_lv(count), is_max);
  return true;
}

void part_awakening::onAwakeningClick() {
  if (!btn_awakening_) return;
  const auto entry = tapped_entry();
  // Checked before the sound, so a tap that is ignored stays silent.
  if (!entry) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::soldier::soldier_mgr::instance().do_awakening(entry.get(), true, true);
}

}  // namespace ns_soldier::manage::overview
