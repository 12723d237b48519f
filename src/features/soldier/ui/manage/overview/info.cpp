/*
 * Fills the top block of the overview from a table row and an optional owned entry. The entry's
 * presence is the single switch: it picks the text builder and the look of the portrait.
 * Everything is set again on each call, because the same widgets serve one soldier after another.
 */
#include "src/features/soldier/ui/manage/overview/info.h"

#include "src/framework/loader/material_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/equipment/equipment_mgr.h"

namespace ns_soldier::manage::overview {

namespace {

// "text(max)", or the text alone without a maximum.
std::string with_max(const std::string& in_text, const std::string& in_max) {
  // With "5" and "10" the result is "5(10)"; with an empty maximum it is "5", without empty
  // brackets.
  return in_max.empty() ? in_text : lang_mgr::fill_placeholders("{0}({1})", {in_text, in_max});
}

}  // namespace

// The four lines have fixed places in the template, so an empty text leaves its line blank instead
// of moving the others up, unlike the list built for a soldier not owned.
std::string info::str_info_owned(const ns_unit::soldier::soldier_data& in_row,
                                 const ns_unit::soldier::soldier_info& in_entry) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  return lang_mgr::fill_placeholders(
      "{0}\n{1}\n{2}\n{3}",
      {with_max(units.str_lv(in_entry.lv()), units.str_value_max(in_row.max_lv)),
       with_max(units.str_awakening(in_entry.awakening()),
                units.str_value_max(ns_unit::soldier::soldier_enum::AWAKENING_MAX)),
       ns_equipment::equipment_mgr::instance().str_count(in_entry.card()),
       ns_property::property_mgr::instance().str_name_with_title(in_row.property)});
}

std::string info::str_info_not_owned(const ns_unit::soldier::soldier_data& in_row) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  std::string out;
  for (const std::string& line : {units.str_lv_max(in_row.max_lv),
                                  units.str_awakening_max(ns_unit::soldier::soldier_enum::AWAKENING_MAX),
                                  ns_property::property_mgr::instance().str_name_with_title(in_row.property)}) {
    // An empty text is dropped together with its line break, so the remaining lines stay adjacent.
    if (line.empty()) continue;
    out = out.empty() ? line : out + "\n" + line;
  }
  return out;
}

// Only the row is required. The stars and the property symbol are optional widgets and are skipped
// when not set, while the rest is still drawn.
bool info::set_info(const ns_unit::soldier::soldier_data* in_row, const ns_unit::soldier::soldier_info* in_entry) {
  if (!in_row) return false;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_name_.get(), ns_unit::soldier::soldier_mgr::instance().str_name_with_job(in_row), "");
  if (star_) star_->set_info(in_row->star);
  if (property_) property_->set_info(in_row->property);
  set_pic(*in_row, in_entry != nullptr);
  u.set_text(txt_info_.get(), in_entry ? str_info_owned(*in_row, *in_entry) : str_info_not_owned(*in_row), "");
  return true;
}

void info::set_pic(const ns_unit::soldier::soldier_data& in_row, bool in_is_owned) {
  if (!img_pic_) return;
  // Without a portrait the image keeps its sprite; the owned look still follows.
  if (const auto sprite = ns_unit::soldier::soldier_mgr::instance().get_pic(in_row.soldier_index())) {
    img_pic_->set_sprite(sprite);
  }
  // The material manager may not exist; then the material stays as it is and the fade below alone
  // tells owned from not owned.
  if (auto* materials = lib_material::material_mgr::instance()) {
    if (in_is_owned) {
      // The default material has to be put back explicitly, or an owned soldier selected after one
      // not owned would keep the gray look.
      materials->set_default(img_pic_.get());
    } else {
      materials->set_gray(img_pic_.get());
    }
  }
  // Set in both cases for the same reason as the material: 1.0 undoes an earlier 0.6.
  img_pic_->set_alpha(in_is_owned ? 1.0f : ALPHA_NOT_OWNED);
}

}  // namespace ns_soldier::manage::overview
