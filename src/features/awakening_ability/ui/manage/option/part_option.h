// ns_awakening_ability::manage::option::part_option: the OPTION tab of the awakening ability
// popup: every option of the table with its value span, built once per popup, and the button to
// the grade and value detail popup.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/features/awakening_ability/ui/manage/option/list.h"

namespace ns_awakening_ability::manage::option {

class part_option : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.option.part_option";

  void init() override;
  // Builds the list the first time only; true.
  bool refresh(const obj_list& in_obj_list) override;
  bool make_list();
  void onDetailClick();

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

}  // namespace ns_awakening_ability::manage::option
