// ns_hero::manage::skill::item: one tier of the skill tree grid: five cells, one per tree (water,
// fire, land, wind, other) in that order. Made by the tab's list from the row template.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/features/hero/ui/skill/item_data.h"
#include "src/features/hero/ui/skill/slot.h"

namespace ns_hero::manage::skill {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.item";

  // False without data.
  bool refresh() override;
  // Fills each tree's cell with the skill at the row's tier, hiding cells without one.
  bool set_slot_items();
  // Null outside 0..4.
  slot* get_slot(int in_index) const;

  void set_slot_items(const std::vector<slot*>& in_slots) {
    slot_items_.clear();
    for (slot* s : in_slots) slot_items_.emplace_back(s);
  }

 private:
  std::vector<engine::ref<slot>> slot_items_;
};

}  // namespace ns_hero::manage::skill
