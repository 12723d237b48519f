// ns_hero::manage::berserker::list: the grid of every berserker form of the table, in the table's
// order, with one selected cell that survives rebuilds; a tap on another cell selects it and asks
// for the form's brief.
#pragma once

#include <memory>

#include "engine/core/app.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/features/hero/ui/berserker/item.h"
#include "src/features/hero/ui/berserker/item_data.h"

namespace ns_hero::manage::berserker {

class list : public select_list<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.berserker.list";
  using row_ptr = item_data::row_ptr;

  // Recycles every cell, then one per row of the table's index list; the selected form stays
  // selected. False before set-up or when the table has no index.
  bool make_items(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  void onItemClick(item* in_item) override;
  // The record holding the row becomes the selection (its live cell redrawn); false without one.
  bool select_item(const row_ptr& in_row);
  std::shared_ptr<item_data> get_item_data(const row_ptr& in_row) const;
  // The live cell of a form; null when not on screen.
  item* get_item(item_data::berserker_index_t in_index) const;
};

}  // namespace ns_hero::manage::berserker
