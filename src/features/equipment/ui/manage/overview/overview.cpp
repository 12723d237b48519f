/*
 * Keeps the index of the selected equipment and redraws a picture, a name, an info text and the
 * open page from it. Selection, equipment and equip events all end in draw, which fills the shared
 * widgets and then passes the row to the current page through part_base_. Only the index is
 * stored, so each refresh fetches the row again from equipment_mgr. The scene and set given to
 * set_scene are not drawn here but handed on to the page.
 */
#include "src/features/equipment/ui/manage/overview/overview.h"

#include "src/framework/loader/material_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"

namespace ns_equipment::manage::overview {

namespace {

// Ties one page type to the name of its tab object, the language key of the tab's label and the
// name of its page object.
struct page_row {
  overview::type type;
  const char* tab;
  const char* label;
  const char* page;
};

constexpr page_row PAGES[] = {
    {overview::type::REINFORCEMENT, "item_reinforcement", "REINFORCEMENT", "part_reinforcement"},
    {overview::type::AWAKENING, "item_awakening", "AWAKENING", "part_awakening"},
    {overview::type::COMPOSE, "item_compose", "COMPOSE", "part_compose"},
    {overview::type::PROPERTY, "item_property", "PROPERTY", "part_property"},
};

}  // namespace

void overview::awake() {
  // The pages are built before the events are hooked up. A selection arriving while part_base_ is
  // null would draw the item without opening a page and leave is_first_ set.
  init();
  add_event();
}

void overview::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, txt_info_.get(), "txt_info");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* tab = u.find_game_obj(&transform(), "tab");
  for (const page_row& p : PAGES) {
    const type t = p.type;
    // The tabs are optional: without a "tab" object the pages are still added and can be switched
    // through set_type.
    if (tab) {
      part_base_->add_owner_tab(this, t, &tab->transform(), p.tab, lang_mgr::instance().get_text(p.label));
    }
    part_base_->add_part(t, &transform(), p.page);
  }
  u.set_visible_obj(btn_take_.get(), false);
}

bool overview::add_event() {
  // A false from the base adds no handler. The three handlers added below must match those in
  // remove_event, or one would stay registered on a manager after removal.
  if (!ComponentCustomCallback::add_event()) return false;
  equipment_mgr::instance().event_select.add(this, &overview::onEquipmentSelect);
  equipment_mgr::instance().event_refresh.add(this, &overview::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this, &overview::onEquipmentEquipRefresh);
  return true;
}

bool overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  equipment_mgr::instance().event_select.remove(this, &overview::onEquipmentSelect);
  equipment_mgr::instance().event_refresh.remove(this, &overview::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(this, &overview::onEquipmentEquipRefresh);
  return true;
}

void overview::dispose() {
  ComponentCustomCallback::dispose();
  // part_base_ exists only once init has run, so disposing a panel that never woke must skip it.
  if (part_base_) part_base_->dispose();
}

void overview::onEquipmentSelect(row_ptr in_row) {
  // Clearing the selection forgets the index but wipes nothing: the last picture and texts stay
  // until another row is drawn.
  if (!in_row) {
    equipment_index_ = -1;
    return;
  }
  equipment_index_ = in_row->index;
  // The page is chosen before draw, because draw ends by refreshing whichever page is current.
  // is_first_ is cleared only when part_base_ exists, so the opening page is not lost if the panel
  // is not built yet.
  if (is_first_ && part_base_) {
    is_first_ = false;
    part_base_->set_type(type::REINFORCEMENT, false);
  }
  draw(*in_row);
}

void overview::onEquipmentRefresh(int in_equipment_index) {
  // A negative index stands for all items. With item 12 selected, -1 and 12 redraw the panel and
  // 15 is ignored.
  if (in_equipment_index < 0 || in_equipment_index == equipment_index_) refresh();
}

void overview::onEquipmentEquipRefresh(scene_index in_scene_index, int in_set_index, equipment_enum::type in_type) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_type;
  refresh();
}

void overview::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!part_base_) return;
  part_base_->set_type(in_type, false);
  // The page just opened may still show an earlier item or nothing, so it is given the current row
  // right after the switch.
  refresh_current_part();
}

bool overview::refresh() {
  const row_ptr row = equipment_mgr::instance().get_data(equipment_index_);
  if (!row) return false;
  draw(*row);
  return true;
}

bool overview::refresh_current_part() {
  const row_ptr row = equipment_mgr::instance().get_data(equipment_index_);
  if (!row || !part_base_) return false;
  // The order of these arguments is a contract with the pages: the reinforcement and property
  // pages unpack the row from position 0, so it must stay first.
  return part_base_->refresh_current_part_using_params(row, scene_index_, set_index_);
}

void overview::draw(const equipment_data& in_row) {
  const util_mgr& u = util_mgr::instance();
  const bool is_have = equipment_info_mgr_my::instance().is_exist_equipment(in_row.index);
  if (engine::ui::image* img = img_pic_.get()) {
    // Without a sprite the whole block is skipped, so the image keeps its previous sprite, alpha
    // and material.
    if (auto sprite = equipment_mgr::instance().get_pic(&in_row)) {
      img->set_sprite(std::move(sprite));
      lib_material::material_mgr* materials = lib_material::material_mgr::instance();
      // An owned item is drawn opaque with the default material, one not owned at 0.6 alpha with
      // the intensity material. Both branches set the material because the same image is reused
      // from item to item; the alpha is set even when there is no material manager.
      img->set_alpha(is_have ? 1.0f : 0.6f);
      if (materials && is_have) materials->set_default(img);
      if (materials && !is_have) materials->set_intensity(img);
    }
  }
  u.set_text(txt_name_.get(), equipment_mgr::instance().str_name(in_row.index), "");
  u.set_text(txt_info_.get(), str_info(in_row), "");
  refresh_current_part();
}

std::string overview::str_info(const equipment_data& in_row) {
  const equipment_mgr& equipment = equipment_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string base = lang_mgr::fill_placeholder("{0} {1}", 0, equipment.str_grade(in_row.grade, true));
  base = lang_mgr::fill_placeholder(base, 1, ns_unit::unit_mgr::instance().str_star(in_row.star));
  const auto info = equipment_info_mgr_my::instance().get_info(in_row.index);
  // An item the player does not own has no level, awakening, cards or element to show, so its text
  // ends after grade and stars.
  if (!info) return base;
  std::string element = ns_property::property_mgr::instance().str_name_with_title(info->property());
  // An item without an element gets the help text in brackets after the element's title.
  if (info->property() == ns_property::property_enum::index::NONE) {
    element = lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}({1})", 0, element), 1,
                                         lang.get_text("EQUIPMENT_PROPERTY_HELP"));
  }
  // Slot 0 takes the grade and stars line. Level and awakening share the second line around the
  // slash, followed by the card count and the element on lines of their own.
  std::string out = lang_mgr::fill_placeholder("{0}\n{1} / {2}\n{3}\n{4}", 0, base);
  out = lang_mgr::fill_placeholder(out, 1, equipment.str_reinforcement_lv(info->lv()));
  out = lang_mgr::fill_placeholder(out, 2, ns_unit::unit_mgr::instance().str_awakening(info->awakening()));
  out = lang_mgr::fill_placeholder(out, 3, equipment.str_count(info->card()));
  return lang_mgr::fill_placeholder(out, 4, element);
}

}  // namespace ns_equipment::manage::overview
