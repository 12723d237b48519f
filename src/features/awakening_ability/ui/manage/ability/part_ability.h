// ns_awakening_ability::manage::ability::part_ability: the ABILITY tab of the awakening ability
// popup: the 20 slot rows and the paid re-roll button with its price. Builds its rows once per
// popup and redraws them on every slot change while shown; a change while hidden leaves it
// stale for its next refresh.
#pragma once

#include "engine/core/ref.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/awakening_ability/ui/manage/ability/list.h"

namespace ns_awakening_ability::manage::ability {

class part_ability : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.ability.part_ability";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // False while current; else builds (first time) or redraws the rows and the price; true.
  bool refresh(const obj_list& in_obj_list) override;
  // The re-roll's price, disabled with 0 below 1; false without the button.
  bool refresh_cost();
  bool make_list();
  bool refresh_list();

  // Asks for confirmation, then re-rolls; only while the button is enabled.
  void onSetClick();
  void onRefresh(int in_slot);
  void onLockRefresh(int in_slot, bool in_is_lock);

  void set_widgets(list* in_list, btn_buy* in_btn_set) {
    list_ = in_list;
    btn_set_ = in_btn_set;
  }
  list* get_list() const { return list_.get(); }
  btn_buy* btn_set() const { return btn_set_.get(); }

 private:
  void redraw_or_stale();

  engine::ref<list> list_;
  engine::ref<btn_buy> btn_set_;
};

}  // namespace ns_awakening_ability::manage::ability
