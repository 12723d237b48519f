// ns_awakening_ability::detail::item: one option row of the detail popup: its name and its value
// range at each grade E to S in the grade's colour; a grade the row lacks keeps its text.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/features/awakening_ability/ui/detail/item_data.h"

namespace ns_awakening_ability::detail {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.detail.item";
  static constexpr std::size_t GRADE_COUNT = 6;

  // False without data or row.
  bool refresh() override;

  // txt_value_e up to txt_value_s.
  void set_widgets(engine::ui::text* in_title, const std::array<engine::ui::text*, GRADE_COUNT>& in_values) {
    txt_title_ = in_title;
    for (std::size_t i = 0; i < GRADE_COUNT; ++i) txt_values_[i] = in_values[i];
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_value(std::size_t in_grade) const {
    return in_grade < GRADE_COUNT ? txt_values_[in_grade].get() : nullptr;
  }

 private:
  engine::ref<engine::ui::text> txt_title_;
  std::array<engine::ref<engine::ui::text>, GRADE_COUNT> txt_values_;
};

}  // namespace ns_awakening_ability::detail
