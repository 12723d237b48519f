/*
 * Keeps the recycled rows of one template as a stack and hands back the latest one that still
 * exists.
 */
#include "src/framework/list_view/list_view_item_template.h"

#include "engine/core/debug_log.h"

namespace ListView {

ListViewItemTemplate::ListViewItemTemplate(engine::game_object* in_template) : template_(in_template) {
  if (!in_template) engine::debug_log::log_error("template cannot be null");
}

bool ListViewItemTemplate::push(ListViewItemBase* in_item) {
  if (!in_item) return false;
  pool_.emplace_back(in_item);
  return true;
}

ListViewItemBase* ListViewItemTemplate::pop() {
  while (!pool_.empty()) {
    // Reads null once the row is destroyed; such entries are dropped here, and count() includes
    // them until then.
    ListViewItemBase* item = pool_.back().get();
    pool_.pop_back();
    if (item) return item;
  }
  return nullptr;
}

}  // namespace ListView
