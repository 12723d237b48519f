// ListView::ListViewItemTemplate: one row template of a list and the pool of its rows that are
// out of view, reused last-in first-out.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/list_view/list_view_item_base.h"

namespace ListView {

class ListViewItemTemplate {
 public:
  static constexpr const char* TAG = "ListView.ListViewItemTemplate";

  // Logs an error for a null template.
  explicit ListViewItemTemplate(engine::game_object* in_template);

  engine::game_object* item_template() const { return template_.get(); }
  // False for null.
  bool push(ListViewItemBase* in_item);
  // The most recently pushed row still alive; null when empty.
  ListViewItemBase* pop();
  int count() const { return static_cast<int>(pool_.size()); }

 private:
  engine::ref<engine::game_object> template_;
  std::vector<engine::ref<ListViewItemBase>> pool_;
};

}  // namespace ListView
