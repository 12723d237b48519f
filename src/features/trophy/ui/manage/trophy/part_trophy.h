// ns_trophy::manage::trophy::part_trophy: the trophy page of the manage popup: the grid of every
// trophy in the dropdown's order (HAVE when the page is first drawn; the player's choice is kept
// while the popup lives) and the level-up-all button. A trophy refresh rebuilds the grid while the
// page shows and makes the page stale (rebuilt at its next refresh) while it is hidden.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/trophy/ui/manage/trophy/list.h"
#include "src/features/trophy/ui/sort_trophy.h"

namespace ns_trophy::manage::trophy {

class part_trophy : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy.part_trophy";
  using sort_type = ns_sort::sort_enum::type;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // False for a page already drawn since it was last marked stale; else builds the grid.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  void onSortRefresh(sort_type in_sort_type);
  void onTrophyRefresh(int in_trophy_index);
  void onLevelupAllClick();

  void reset_sort_list(sort_type in_sort_type);
  // NONE without a dropdown.
  sort_type current_sort_type() const;

  void set_widgets(list* in_list, sort_trophy* in_sort) {
    list_ = in_list;
    sort_list_ = in_sort;
  }
  list* get_list() const { return list_.get(); }
  sort_trophy* sort_list() const { return sort_list_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<sort_trophy> sort_list_;
};

}  // namespace ns_trophy::manage::trophy
