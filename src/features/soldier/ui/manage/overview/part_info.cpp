/*
 * Draws the ability bonuses and the skill text of the selected soldier. Both come from the owned
 * entry when there is one and from the table row otherwise, so the page also works for a soldier
 * not owned.
 */
#include "src/features/soldier/ui/manage/overview/part_info.h"

#include <memory>

#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"

namespace ns_soldier::manage::overview {

void part_info::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, skill_desc_.get(), "skill_desc");
  u.check_null(TAG, txt_ability_have_.get(), "txt_ability_have");
}

bool part_info::refresh(const obj_list& in_obj_list) {
  // Three parameters are required, one more than on the growth pages, because the scene at
  // position 2 is read too.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  const auto row = u.unpack<std::shared_ptr<ns_unit::soldier::soldier_data>>(in_obj_list, 0, nullptr);
  if (!row) return false;
  const auto entry = u.unpack<std::shared_ptr<ns_unit::soldier::soldier_info>>(in_obj_list, 1, nullptr);
  scene_index_ = u.unpack<ns_scene::scene_enum::index>(in_obj_list, 2, ns_scene::scene_enum::index::NONE);
  soldier_index_ = row->soldier_index();
  is_first_refresh_ = false;
  did_refresh_ = true;

  const auto bonuses =
      entry ? entry->ability_have_list() : ns_unit::soldier::soldier_mgr::instance().calc_ability_have(row.get(), 1);
  u.set_text(txt_ability_have_.get(), "", "");
  // A null list becomes an empty text in str_ability_lines, so the bonuses need no check here.
  u.set_text(txt_ability_have_.get(), str_ability_lines(bonuses.get()), "");
  if (skill_desc_) {
    if (entry) {
      skill_desc_->set_info(entry.get());
    } else {
      skill_desc_->set_info(row.get());
    }
  }
  // Sent last, once the texts are set and the skill box is shown or hidden, since both can change
  // the space the page needs.
  layout_refresh::dispatch_refresh();
  return true;
}

}  // namespace ns_soldier::manage::overview
