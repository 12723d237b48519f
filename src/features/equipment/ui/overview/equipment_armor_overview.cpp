/*
 * Fills the popup for an armour from its index: the help line, the figure and the texts. The
 * chapter found for the index drives two things, whether the help line shows and whether the
 * figure is blacked out. Everything is set in set_info, and no events are followed here.
 */
#include "src/features/equipment/ui/overview/equipment_armor_overview.h"

#include "src/services/game/converter_armor_chapter_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_equipment::overview {

void equipment_armor_overview::set_widgets(const widgets& in_widgets) {
  set_armor_widgets(in_widgets.txt_name, in_widgets.txt_ability_have, in_widgets.txt_help, in_widgets.transform_unit);
  btn_take_ = in_widgets.btn_take;
}

void equipment_armor_overview::init() {
  check_armor_widgets(TAG);
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_take_.get(), "btn_take");
  u.set_visible_obj(btn_take_.get(), false);
}

bool equipment_armor_overview::set_info(const obj_list& in_obj_list) {
  // Past this check equipment_data_ is not null, which the bonus text below relies on when it
  // dereferences it.
  if (!read_info(in_obj_list)) return false;
  const util_mgr& u = util_mgr::instance();
  equipment_mgr& mgr = equipment_mgr::instance();
  const int index = u.unpack<int>(in_obj_list, 0, -1);
  if (!mgr.get_armor_data(index)) return false;

  const int chapter = converter_armor_chapter_mgr::instance().get_chapter(index);
  // Below 1 means no chapter rewards the armour: chapter 0 hides the help and leaves the figure in
  // its own colours, chapter 3 puts 3 into the help text and paints the figure black.
  if (chapter < 1) {
    u.set_visible_obj(txt_help_.get(), false);
  } else {
    if (txt_help_) {
      txt_help_->set_text(
          lang_mgr::fill_placeholder(lang_mgr::instance().get_text("ARMOR_REWARD_HELP"), 0, u.str_num(chapter)));
    }
    u.set_visible_obj(txt_help_.get(), true);
  }
  // The colour is set only on a newly made figure. A kept one wears the same armour and already
  // has the colour of its chapter.
  const bool kept = unit_.equipment_index() == index;
  if (!kept && unit_.ensure(transform_unit_.get(), index, false)) {
    // A chapter's armour is a secret until it drops: only its outline shows.
    unit_.get()->set_color(chapter >= 1 ? engine::color(0, 0, 0, 1) : engine::color(1, 1, 1, 1));
  }
  if (txt_name_) txt_name_->set_text(mgr.str_name(index));
  if (txt_ability_have_) txt_ability_have_->set_text(armor_figure::str_ability_have(*equipment_data_));
  return true;
}

}  // namespace ns_equipment::overview
