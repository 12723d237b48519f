/*
 * Draws a berserker form on a hero figure from the record the given team holds. Until init has
 * run, set_info stores its arguments instead of drawing, and awake plays them back once the parts
 * are hidden. Ownership decides the level and the layer, while the equipped mark comes from its
 * own lookup.
 */
#include "src/app/pic_berserker.h"

#include "src/app/pic_draw.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

// init must come first, because set_info_reserved refuses to run without it; reset must precede
// the replay so that it does not hide what was just drawn.
void pic_berserker::awake() {
  init();
  reset();
  set_info_reserved();
}

// The flag is set before the checks, so a second call returns false at once.
bool pic_berserker::init() {
  if (did_init_) return false;
  did_init_ = true;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, obj_equip_.get(), "obj_equip");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, transform_unit_.get(), "transform_unit");
  u.check_null(TAG, obj_layer_.get(), "obj_layer");
  enable_btn_as_used();
  return true;
}

bool pic_berserker::set_info(const std::optional<berserker_row>& in_row, int in_team, int in_scene_index,
                             int in_set_index) {
  // A missing row leaves both the current drawing and any held request untouched.
  if (!in_row) return false;
  // A later early call replaces the held one, so only the last is drawn. The return value is true
  // although nothing is visible yet.
  if (!did_init_) {
    berserker_data_reserved_ = in_row;
    team_reserved_ = in_team;
    scene_index_reserved_ = in_scene_index;
    set_index_reserved_ = in_set_index;
    return true;
  }
  const int index = in_row->index;
  const std::optional<berserker_record> record = pic_services::berserker_item(in_team, index);
  const bool owned = record.has_value();
  // -1 marks an unowned form, which has no level to show.
  set_lv(owned ? record->lv : -1);
  util_mgr::instance().set_visible_obj(txt_help_.get(), false);
  set_visible_layer(owned);
  set_visible_equip(pic_services::berserker_is_equipped(in_team, in_scene_index, in_set_index, index));
  set_unit(index, owned);
  return true;
}

// Looks the row up first; an index without a row ends in the false return of the other overload.
bool pic_berserker::set_info(int in_berserker_index, int in_team, int in_scene_index, int in_set_index) {
  return set_info(pic_services::berserker_data(in_berserker_index), in_team, in_scene_index, in_set_index);
}

bool pic_berserker::set_info_reserved() {
  if (!did_init_) return false;
  if (berserker_data_reserved_) {
    // The values move to locals first, since the fields are emptied before set_info runs with
    // them.
    const std::optional<berserker_row> row = berserker_data_reserved_;
    const int team = team_reserved_, scene = scene_index_reserved_, set = set_index_reserved_;
    reset_reserved();
    set_info(row, team, scene, set);
  }
  reset_reserved();
  return true;
}

bool pic_berserker::reset_reserved() {
  berserker_data_reserved_.reset();
  team_reserved_ = scene_index_reserved_ = set_index_reserved_ = NONE;
  return true;
}

bool pic_berserker::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(txt_lv_.get(), false);
  u.set_visible_obj(obj_equip_.get(), false);
  u.set_visible_obj(obj_layer_.get(), false);
  return true;
}

bool pic_berserker::set_lv(std::int64_t in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] { return pic_services::str_lv(in_lv); });
}

// The result is false without a mark object. Otherwise the request is combined with
// is_equip_visible_, which starts as false, so the mark stays hidden until that flag is turned on.
bool pic_berserker::set_visible_equip(bool in_is_visible) {
  if (!obj_equip_) return false;
  return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && is_equip_visible_);
}

bool pic_berserker::set_visible_layer(bool in_is_visible) {
  if (!obj_layer_) return false;
  return util_mgr::instance().set_visible_obj(obj_layer_.get(), in_is_visible);
}

// NONE fills the place where the armour picture passes its equipment index, and the form's index
// goes last. Colour is applied only after ensure_hero succeeds, as the figure may not exist
// before.
bool pic_berserker::set_unit(int in_berserker_index, bool in_is_have) {
  if (!transform_unit_) return false;
  if (!unit_.ensure_hero(in_berserker_index, transform_unit_.get(), FIGURE_SCALE, NONE, in_berserker_index)) {
    return false;
  }
  return set_unit_color(in_is_have);
}

// Ownership does not change the tint; false means the slot holds no figure.
bool pic_berserker::set_unit_color(bool in_is_have) {
  (void)in_is_have;
  unit_figure* figure = unit_.get();
  if (!figure) return false;
  figure->set_color(engine::color(1, 1, 1, 1));
  return true;
}

void pic_berserker::onClick() {
  if (unit_figure* figure = unit_.get()) figure->ani_attack();
}

}  // namespace ns_pic
