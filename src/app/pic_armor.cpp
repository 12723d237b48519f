/*
 * Draws one piece of equipment on a hero figure, with its level, equipped mark, layer and chapter
 * hint, depending on whether the given team owns it. Requests made before init are held in the
 * reserved fields, and awake replays them through the same set_info that later calls use. The
 * figure lives in unit_ and is recoloured after each successful ensure_hero.
 */
#include "src/app/pic_armor.h"

#include "src/app/pic_draw.h"
#include "src/core/converter_armor_chapter_mgr.h"
#include "src/core/lang_mgr.h"
#include "src/core/util_mgr.h"

namespace ns_pic {

// The order matters: init opens set_info for drawing, and reset hides the parts before the held
// request is drawn. A later reset would hide that result again.
void pic_armor::awake() {
  init();
  reset();
  set_info_reserved();
}

// Runs once; later calls return false and change nothing.
bool pic_armor::init() {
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

bool pic_armor::set_info(const std::optional<equipment_row>& in_row, int in_team, int in_scene_index,
                         int in_set_index) {
  if (!in_row) {
    reset();
    return false;
  }
  // Only the latest early request survives, as each one overwrites the four fields. True here
  // means held, not drawn.
  if (!did_init_) {
    equipment_data_reserved_ = in_row;
    team_reserved_ = in_team;
    scene_index_reserved_ = in_scene_index;
    set_index_reserved_ = in_set_index;
    return true;
  }
  const int index = in_row->index;
  const std::optional<equipment_record> record = pic_services::equipment_info(in_team, index);
  // Having a record for this team is what counts as owned.
  const bool owned = record.has_value();
  const util_mgr& u = util_mgr::instance();
  if (owned) {
    set_lv(record->lv);
    u.set_visible_obj(txt_help_.get(), false);
    set_visible_layer(true);
    set_visible_equip(pic_services::equipment_is_equipped(in_team, in_scene_index, in_set_index, index));
  } else {
    // Unowned: the chapter hint replaces the level, and -1 stands for no level.
    set_help(index);
    set_lv(-1);
    set_visible_equip(false);
    set_visible_layer(false);
  }
  set_unit(index, owned);
  return true;
}

bool pic_armor::set_info(int in_equipment_index, int in_team, int in_scene_index, int in_set_index) {
  return set_info(pic_services::equipment_data(in_equipment_index), in_team, in_scene_index, in_set_index);
}

bool pic_armor::set_info_reserved() {
  if (!did_init_) return false;
  if (equipment_data_reserved_) {
    // Copies are taken because reset_reserved empties the fields before set_info gets its
    // arguments.
    const std::optional<equipment_row> row = equipment_data_reserved_;
    const int team = team_reserved_, scene = scene_index_reserved_, set = set_index_reserved_;
    reset_reserved();
    set_info(row, team, scene, set);
  }
  reset_reserved();
  return true;
}

bool pic_armor::reset_reserved() {
  equipment_data_reserved_.reset();
  team_reserved_ = scene_index_reserved_ = set_index_reserved_ = NONE;
  return true;
}

bool pic_armor::reset() {
  const util_mgr& u = util_mgr::instance();
  u.set_visible_obj(txt_lv_.get(), false);
  u.set_visible_obj(obj_equip_.get(), false);
  u.set_visible_obj(obj_layer_.get(), false);
  return true;
}

bool pic_armor::set_lv(int in_lv) {
  return pic_draw::set_lv_text(txt_lv_.get(), in_lv, [&] { return pic_services::str_reinforcement_lv(in_lv); });
}

// The mark needs both the caller's request and is_equip_visible_; with the flag off, even an
// equipped item shows none.
bool pic_armor::set_visible_equip(bool in_is_visible) {
  if (!obj_equip_) return false;
  return util_mgr::instance().set_visible_obj(obj_equip_.get(), in_is_visible && is_equip_visible_);
}

bool pic_armor::set_visible_layer(bool in_is_visible) {
  if (!obj_layer_) return false;
  return util_mgr::instance().set_visible_obj(obj_layer_.get(), in_is_visible);
}

bool pic_armor::set_help(int in_equipment_index) {
  if (!txt_help_) return false;
  const util_mgr& u = util_mgr::instance();
  const int chapter = converter_armor_chapter_mgr::instance().get_chapter(in_equipment_index);
  // Chapters start at 1, so a lower value means there is no hint to give and the text is hidden.
  // Chapter 3 would put "3" into placeholder 0.
  if (chapter < 1) return u.set_visible_obj(txt_help_.get(), false);
  const std::string text =
      lang_mgr::fill_placeholder(lang_mgr::instance().get_text("ARMOR_REWARD_HELP"), 0, u.str_num(chapter));
  return pic_draw::show_text(txt_help_.get(), text);
}

// The index goes in twice, with NONE in the last place, where the berserker picture passes its own
// index. If ensure_hero returns false, the colour is left alone.
bool pic_armor::set_unit(int in_equipment_index, bool in_is_have) {
  if (!transform_unit_) return false;
  if (!unit_.ensure_hero(in_equipment_index, transform_unit_.get(), FIGURE_SCALE, in_equipment_index, NONE)) {
    return false;
  }
  return set_unit_color(in_is_have);
}

bool pic_armor::set_unit_color(bool in_is_have) {
  unit_figure* figure = unit_.get();
  if (!figure) return false;
  // Black appears only for an unowned item while is_have_check_ is on; every other combination
  // gives white.
  const bool dark = !in_is_have && is_have_check_;
  figure->set_color(dark ? engine::color(0, 0, 0, 1) : engine::color(1, 1, 1, 1));
  return true;
}

void pic_armor::onClick() {
  if (unit_figure* figure = unit_.get()) figure->ani_attack();
}

}  // namespace ns_pic
