// ns_hero::manage::levelup::item_data: one row of the hero's stat level-up list: the level-up line
// it shows.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"
#include "src/model/battle/unit/hero_enum.h"

namespace ns_hero::manage::levelup {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_hero.manage.levelup.item_data";
  using levelup_index_t = ns_unit::hero::hero_enum::levelup_index;

  explicit item_data(levelup_index_t in_index) : levelup_index_(in_index) {}
  levelup_index_t levelup_index() const { return levelup_index_; }

 private:
  levelup_index_t levelup_index_ = levelup_index_t::NONE;
};

}  // namespace ns_hero::manage::levelup
