/*
 * Fills the level-up page for one soldier and passes presses on its button to the soldier manager.
 * The base class unpacks the refresh parameters into a soldier row and an owned entry; the entry,
 * when there is one, supplies the level, the card count and the maximum flag that the texts and
 * the button depend on. The page changes no levels itself: a press asks for the tapped entry
 * afresh and hands it to do_levelup.
 */
#include "src/features/soldier/ui/manage/overview/part_levelup.h"

#include <memory>

#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/soldier/ui/manage/overview/desc.h"

namespace ns_soldier::manage::overview {

namespace {
constexpr const char* COLOR_SHORT = "#FF0000";
}  // namespace

// The test is strict: 3 held against a cost of 10 gives "3 / 10" with the 3 in red, while 10
// against 10 stays plain. Only the held number carries the colour tag.
std::string str_card_cost(std::int64_t in_have, std::int64_t in_cost) {
  const util_mgr& u = util_mgr::instance();
  std::string have = u.str_num(in_have);
  if (in_have < in_cost) have = u.str_color(have, COLOR_SHORT);
  return lang_mgr::fill_placeholders("{0} / {1}", {have, u.str_num(in_cost)});
}

void part_levelup::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_ability_current_.get(), "txt_ability_current");
  u.check_null(TAG, txt_ability_next_.get(), "txt_ability_next");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  set_title("HAVE_ABILITY");
  if (btn_levelup_) {
    btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
    btn_levelup_->event_touch.add(this, &part_levelup::onLevelupClick);
  }
  layout_refresh::dispatch_refresh();
}

void part_levelup::dispose() {
  // Undoes the subscription made in init before the base class is disposed, so the button keeps no
  // handler into a disposed page.
  if (btn_levelup_) btn_levelup_->event_touch.remove(this, &part_levelup::onLevelupClick);
  part_abstract::dispose();
}

bool part_levelup::refresh(const obj_list& in_obj_list) {
  std::shared_ptr<ns_unit::soldier::soldier_data> row;
  std::shared_ptr<ns_unit::soldier::soldier_info> entry;
  if (!take_soldier(in_obj_list, row, entry)) return false;
  const util_mgr& u = util_mgr::instance();
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();

  // A soldier not owned is previewed at level 1, with level 2 on the next line.
  int lv = 1;
  bool is_max = false;
  if (entry) {
    // Only the level-all button is shown here; btn_levelup_ waits for the cost test further down.
    u.set_visible_obj(btn_levelup_all_.get(), true);
    lv = entry->lv();
    is_max = entry->is_lv_max();
  } else {
    u.set_visible_obj(btn_levelup_.get(), false);
    u.set_visible_obj(btn_levelup_all_.get(), false);
  }
  // Both lines show also at the maximum level.
  u.set_text(txt_ability_current_.get(), str_ability_lines(soldiers.calc_ability_have(row.get(), lv).get()), "");
  u.set_text(txt_ability_next_.get(), str_ability_lines(soldiers.calc_ability_have(row.get(), lv + 1).get()), "");

  // The entry may be null in this call. The !entry test then hides the button whatever cost comes
  // back, which also keeps entry->card() from being reached without an entry.
  const std::int64_t cost = soldiers.get_levelup_cost(entry.get());
  if (cost <= 0 || !entry) {
    if (btn_levelup_) btn_levelup_->hide();
  } else if (btn_levelup_) {
    btn_levelup_->set_cost_text(str_card_cost(entry->card(), cost));
    btn_levelup_->show();
  }

  set_help("LEVELUP_NEED_AWAKENING", soldiers.get_levelup_need_awakening(lv), is_max);
  return true;
}

void part_levelup::onLevelupClick() {
  if (!btn_levelup_) return;
  const auto entry = tapped_entry();
  if (!entry) return;
  if (!ns_unit::soldier::soldier_mgr::instance().do_levelup(entry.get(), true, true)) btn_levelup_->reset();
}

}  // namespace ns_soldier::manage::overview
