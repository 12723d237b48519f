#include "src/features/soldier/ui/manage/overview/overview.h"

#include "src/app/shell/esc_input_checker.h"
#include "src/app/sound/sound_helper.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"
#include "src/battle/rules/property/property_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_soldier::manage::overview {

namespace {

constexpr auto OVERVIEW_ENTRY = ns_input_checker::esc_input_enum::type::SOLDIER_MANAGE_OVERVIEW;

// "text(max)", or the text alone without a maximum.
std::string with_max(const std::string& in_text, const std::string& in_max) {
  return in_max.empty() ? in_text : lang_mgr::fill_placeholders("{0}({1})", {in_text, in_max});
}

}  // namespace

std::string overview::str_info_owned(const ns_unit::soldier::soldier_data& in_row,
                                     const ns_unit::soldier::soldier_info& in_entry) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  return lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}",
      {with_max(units.str_lv(in_entry.lv()), units.str_value_max(in_row.max_lv)),
       with_max(units.str_awakening(in_entry.awakening()), units.str_value_max(ns_unit::soldier::soldier_enum::AWAKENING_MAX)),
       ns_equipment::equipment_mgr::instance().str_count(in_entry.card()),
       ns_property::property_mgr::instance().str_name_with_title(in_row.property)});
}

std::string overview::str_info_not_owned(const ns_unit::soldier::soldier_data& in_row) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  std::string out;
  for (const std::string& line : {units.str_lv_max(in_row.max_lv),
                                  units.str_awakening_max(ns_unit::soldier::soldier_enum::AWAKENING_MAX),
                                  ns_property::property_mgr::instance().str_name_with_title(in_row.property)}) {
    if (line.empty()) continue;
    out = out.empty() ? line : out + "\n" + line;
  }
  return out;
}

bool overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.add(this, &overview::onSoldierRefresh);
  return true;
}

bool overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.remove(this, &overview::onSoldierRefresh);
  return true;
}

bool overview::show() {
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->add_item(OVERVIEW_ENTRY, -1);
  if (need_refresh_) refresh();
  return true;
}

bool overview::hide() {
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->remove_item(OVERVIEW_ENTRY, -1);
  return true;
}

bool overview::set_info(ns_scene::scene_enum::index in_scene_index, soldier_index_t in_soldier) {
  if (in_soldier == soldier_index_t::NONE) {
    scene_index_ = ns_scene::scene_enum::index::NONE;
    soldier_index_ = soldier_index_t::NONE;
    return false;
  }
  scene_index_ = in_scene_index;
  soldier_index_ = in_soldier;
  return refresh();
}

bool overview::refresh() {
  auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  const auto row = soldiers.get_data(soldier_index_);
  if (!row) return false;
  need_refresh_ = false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_name_.get(), soldiers.str_name_with_job(row.get()), "");
  const auto entry = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier_index_);
  u.set_text(txt_info_.get(), entry ? str_info_owned(*row, *entry) : str_info_not_owned(*row), "");
  if (img_pic_) {
    if (const auto sprite = soldiers.get_pic(soldier_index_)) img_pic_->set_sprite(sprite);
    img_pic_->set_alpha(entry ? 1.0f : 0.6f);
  }
  return true;
}

void overview::onCloseClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::soldier::soldier_mgr::instance().dispatch_overview_close();
}

void overview::onSoldierRefresh(soldier_index_t in_index) {
  if (in_index != soldier_index_t::NONE && in_index != soldier_index_) return;
  if (game_obj().active_in_hierarchy() && enabled()) {
    refresh();
  } else {
    need_refresh_ = true;
  }
}

}  // namespace ns_soldier::manage::overview
