/*
 * Fills one row of the skill grid by looking up, for each tree, the skill at the row's order. The
 * tree's number serves both as the lookup key and as the position in slot_items_, so the cells
 * must be handed over in the enum's order.
 */
#include "src/features/hero/ui/skill/item.h"

#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_hero::manage::skill {

bool item::refresh() {
  if (!data()) return false;
  return set_slot_items();
}

bool item::set_slot_items() {
  if (slot_items_.empty() || !data() || data()->order() < 0) return false;
  using tree = ns_skill_hero::skill_hero_enum::tree_index;
  const auto& skills = ns_skill_hero::skill_hero_mgr::instance();
  const int order = data()->order();
  for (int t = 0; t < static_cast<int>(tree::END); ++t) {
    slot* s = get_slot(t);
    if (!s) continue;
    const auto row = skills.get_data_using_tree(static_cast<tree>(t), order);
    if (!row) {
      s->hide();
      continue;
    }
    // Looks one tier further down the same tree: at order 3 the cell is the last one when the tree
    // has nothing at order 4, and its line is then hidden.
    const bool is_last = skills.get_data_using_tree(static_cast<tree>(t), order + 1) == nullptr;
    s->set_info(row, is_last, data()->visible_type(), data()->scene_index(), data()->set_index());
  }
  return true;
}

slot* item::get_slot(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(slot_items_.size())) return nullptr;
  return slot_items_[static_cast<std::size_t>(in_index)].get();
}

}  // namespace ns_hero::manage::skill
