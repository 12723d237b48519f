// ns_stage::util_equipment: the equipment a stage clear may drop on a level and chapter: the
// type order climbs by one per block of chapters from the row's start up to its highest (the
// equipment of each type at that order drops: stage_mgr asks the equipment for it), and the
// probability follows the row's block rule (util_drop_block). A row whose block size is below 1
// counts as no row. Stateless; owned by stage_mgr.
#pragma once

namespace ns_stage {

class util_equipment {
 public:
  static constexpr const char* TAG = "ns_stage.util_equipment";

  // The type order of the chapter's drops; -1 for a level or chapter below 1 or no row.
  int get_type_order(int in_lv, int in_chapter) const;
  // 0 for an argument below 1 or no row.
  float get_prob(int in_lv, int in_chapter) const;
};

}  // namespace ns_stage
