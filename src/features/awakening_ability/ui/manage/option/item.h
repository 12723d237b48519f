// ns_awakening_ability::manage::option::item: one option row of the OPTION tab: its name and the
// span of its values from the lowest of grade E to the highest of grade S.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/features/awakening_ability/ui/manage/option/item_data.h"

namespace ns_awakening_ability::manage::option {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.option.item";

  // False without data or row.
  bool refresh() override;
  // "{min}~{max}%" as percentages, the max with its sign; a missing end counts 0.
  static std::string str_range(float in_min, float in_max);

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc) {
    txt_title_ = in_title;
    txt_desc_ = in_desc;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_awakening_ability::manage::option
