/*
 * Writes the held and needed card counts into the button's cost text, marking the held count when
 * it falls below the cost.
 */
#include "src/features/equipment/ui/manage/overview/awakening/btn_awakening.h"

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_equipment::manage::overview::awakening {

bool btn_awakening::set_cost_text(std::int64_t in_have_count, int in_cost) {
  if (!txt_cost_ || in_cost < 1) return false;
  const util_mgr& u = util_mgr::instance();
  std::string have = u.str_num(in_have_count);
  // Holding exactly the cost is enough: 5 of 5 stays plain, 4 of 5 is coloured. Colouring before
  // the placeholders are filled keeps the cost itself plain.
  if (in_have_count < in_cost) have = u.str_color(have, COLOR_SHORT);
  const std::string text = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0} / {1}", 0, have), 1, u.str_num(in_cost));
  return u.set_text(txt_cost_.get(), text, "");
}

}  // namespace ns_equipment::manage::overview::awakening
