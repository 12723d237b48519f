/*
 * Puts the level of hero DEVO into a brief, either worked out from a save text or asked of the
 * live roster.
 */
#include "src/model/battle/unit/hero/hero_record_part.h"

#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_record.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/services/save/record_part_shapes.h"

namespace ns_unit::hero {

bool hero_record_part::read(bytes in_bytes, brief& out) const {
  using record = hero_info_mgr_saved_data;
  return ns_save_data::record_shapes::read_record<record>(in_bytes, [&](const record& r) {
    const auto devo = hero_enum::index::DEVO;
    const auto entry = r.get_item(devo);
    // Leaves the brief's hero level as the caller had it.
    if (!entry) return;
    // The level comes from the saved experience, so a change to the curve also changes the level
    // that an old save yields.
    out.set_hero_lv(hero_mgr::instance().get_data(devo) ? util_exp::get_lv(entry->exp) : -1);
  });
}

void hero_record_part::read_live(brief& out) const {
  out.set_hero_lv(hero_info_mgr_my::instance().get_lv(hero_enum::index::DEVO));
}

}  // namespace ns_unit::hero
