// ns_trophy::manage::collection::part_collection: the collection page of the manage popup: the
// grid of every collection, the total line of the bonuses the held collections add (attack, HP,
// critical ratio) and the level-up-all button. A collection refresh makes the page stale and
// redraws it at once while it shows.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/collection/collection_total_data.h"
#include "src/features/trophy/ui/manage/collection/list.h"

namespace ns_trophy::manage::collection {

class part_collection : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.collection.part_collection";
  using ability_index = ns_ability::ability_enum::index;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // False for a page already drawn since it was last marked stale; else the grid and the total.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  bool set_total();
  void onCollectionRefresh(ns_collection::collection_enum::index in_index);
  void onLevelupAllClick();

  // The sums of the held collections at level 1 or more; null when none is held.
  static std::unique_ptr<ns_collection::collection_total_data> make_collection_total_data();
  // "+x%" of one ability's sum in white; "" for a null total or NONE.
  static std::string str_stat(const ns_collection::collection_total_data* in_total, ability_index in_index);

  void set_widgets(engine::ui::text* in_total, list* in_list) {
    txt_total_ = in_total;
    list_ = in_list;
  }
  engine::ui::text* txt_total() const { return txt_total_.get(); }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<engine::ui::text> txt_total_;
  engine::ref<list> list_;
};

}  // namespace ns_trophy::manage::collection
