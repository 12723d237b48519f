// ns_trophy::manage::collection::item: a cell of the collection grid: the collection's picture,
// name, ability, level and copies against the next cost; a tap opens its overview.
#pragma once

#include "src/services/app/ui/pic/pic_collection.h"
#include "src/services/app/ui/widget/pic_cell.h"
#include "src/features/trophy/ui/manage/collection/item_data.h"

namespace ns_trophy::manage::collection {

class item : public pic_cell<item, item_data, ns_pic::pic_collection> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.collection.item";

  // False without data.
  bool refresh() override;

 protected:
  void show_overview() override;
};

}  // namespace ns_trophy::manage::collection
