/*
 * Fills the trophy overview popup from the table row named by its opening parameters. set_widgets
 * supplies the references, init checks them and hides the take button, and set_info then writes
 * picture, name, ability and level cap, passing over absent widgets.
 */
#include "src/features/trophy/ui/overview/trophy_overview.h"

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::overview {

// Must run before init, which checks these fields.
void trophy_overview::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_name_ = in_widgets.txt_name;
  txt_ability_ = in_widgets.txt_ability;
  txt_lv_max_ = in_widgets.txt_lv_max;
  btn_take_ = in_widgets.btn_take;
}

void trophy_overview::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_ability_.get(), "txt_ability");
  u.check_null(TAG, txt_lv_max_.get(), "txt_lv_max");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  // Hidden from the start; set_info does not show it.
  u.set_visible_obj(btn_take_.get(), false);
}

void trophy_overview::set_pic(engine::ui::image* in_img, const trophy_data& in_row) {
  if (!in_img) return;
  const auto sprite = trophy_mgr::instance().get_pic(&in_row);
  if (!sprite) {
    // Hides the image so that a trophy without a sprite does not show an earlier one.
    util_mgr::instance().set_visible_obj(in_img, false);
    return;
  }
  in_img->set_sprite(sprite);
  // Follows set_sprite because the native size is taken from the sprite.
  in_img->set_native_size();
  util_mgr::instance().set_visible_obj(in_img, true);
}

bool trophy_overview::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  const auto row = trophy_mgr::instance().get_data(p->trophy_index);
  if (!row) return false;
  // Stored only once the row is found: an unknown index returns false with the index and widgets
  // unchanged.
  trophy_index_ = p->trophy_index;
  set_pic(img_pic_.get(), *row);
  if (txt_name_) txt_name_->set_text(row->name);
  if (txt_ability_) {
    // A row without ability_stat_defaul_data passes a null pointer on, and the text is still set
    // from the result.
    const auto level1 = row->ability_stat_defaul_data ? row->ability_stat_defaul_data->ability_stat_data() : nullptr;
    txt_ability_->set_text(ns_ability::ability_mgr::instance().str_ability_using_data(
        level1.get(), -1, ns_skill::skill_enum::index::NONE, "", false, true));
  }
  if (txt_lv_max_) txt_lv_max_->set_text(ns_unit::unit_mgr::instance().str_lv_max(row->max_lv));
  return true;
}

}  // namespace ns_trophy::overview
