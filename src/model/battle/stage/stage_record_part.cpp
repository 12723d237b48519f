/*
 * Fills the stage fields of a brief from either a saved record or the running stage_info_mgr, and
 * compares the running progress with a brief from the server. read and read_live write the same
 * fields, so briefs from both sources can be compared. Nothing is kept between calls.
 */
#include "src/model/battle/stage/stage_record_part.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_info_mgr_saved_data.h"
#include "src/services/save/record_part_shapes.h"

namespace ns_stage {

bool stage_record_part::read(bytes in_bytes, brief& out) const {
  using record = stage_info_mgr_saved_data;
  // The callback returns nothing, so its early exits only leave fields of out unset; they do not
  // by themselves turn the result to false.
  return ns_save_data::record_shapes::read_record<record>(in_bytes, [&](const record& r) {
    const auto lv1 = r.items.get_item(1);
    if (!lv1) return;
    out.set_stage_lv_current(r.current_lv);
    out.set_stage_chapter_current(r.current_chapter);
    out.set_stage_stage_current(r.current_stage);
    out.set_stage_lv1_chapter(lv1->chapter);
    out.set_stage_lv1_stage(lv1->stage);
    const std::vector<std::int32_t>& keys = r.items.index_list();
    const auto highest = std::max_element(keys.begin(), keys.end());
    // max_element gives end() for an empty list, so that test must come before the dereference.
    // Keys 1, 3, 2 give 3.
    if (highest == keys.end() || *highest <= 0) return;
    if (const auto last = r.items.get_item(*highest)) {
      out.set_stage_lv_last(last->lv);
      out.set_stage_chapter_last(last->chapter);
    }
  });
}

void stage_record_part::read_live(brief& out) const {
  const stage_info_mgr& stages = stage_info_mgr::instance();
  out.set_stage_lv_current(stages.current_lv());
  out.set_stage_chapter_current(stages.current_chapter());
  out.set_stage_stage_current(stages.current_stage());
  out.set_stage_lv_last(stages.last_lv());
  out.set_stage_chapter_last(stages.last_chapter());
  if (const std::shared_ptr<stage_info> lv1 = stages.get_item(1)) {
    out.set_stage_lv1_chapter(lv1->chapter);
    out.set_stage_lv1_stage(lv1->stage);
  }
}

bool stage_record_part::is_behind(const brief& in_server) const {
  const std::shared_ptr<stage_info> lv1 = stage_info_mgr::instance().get_item(1);
  if (!lv1) return true;
  // The stage counts only within the same chapter: local 5-9 is behind server 6-1, while an equal
  // point is not behind.
  if (lv1->chapter != in_server.stage_lv1_chapter()) return lv1->chapter < in_server.stage_lv1_chapter();
  return lv1->stage < in_server.stage_lv1_stage();
}

}  // namespace ns_stage
