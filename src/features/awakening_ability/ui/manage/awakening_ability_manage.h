// ns_awakening_ability::manage::awakening_ability_manage: the popup AWAKENING_ABILITY_MANAGE: the
// ABILITY tab (the slots, their locks and rolls) and the OPTION tab (every option's span). Opened
// by awakening_ability_mgr::show_manage without parameters; always opens on ABILITY. Applies no
// rule of its own.
#pragma once

#include <memory>

#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"

namespace ns_awakening_ability::manage {

class awakening_ability_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.awakening_ability_manage";

  enum class type : int { NONE = -1, ABILITY = 0, OPTION = 1, END = 2 };

  // The parameters are not read; selects ABILITY; true.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // Ignored while the popup fades in or closes; else the click sound and set_part.
  void onClickTab(type in_type);
  // Shows the tab's page and refreshes it; false without the registry.
  bool set_part(type in_type);

  part_base<type>* part() const { return part_base_.get(); }

 protected:
  void init() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_awakening_ability::manage
