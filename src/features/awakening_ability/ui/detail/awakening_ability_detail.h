// ns_awakening_ability::detail::awakening_ability_detail: the popup AWAKENING_ABILITY_DETAIL: the
// chance of each grade, and every option's value range per grade. Opened from the OPTION tab
// without parameters; rebuilt on each show.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/features/awakening_ability/ui/detail/list.h"

namespace ns_awakening_ability::detail {

class awakening_ability_detail : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.detail.awakening_ability_detail";
  static constexpr std::size_t GRADE_COUNT = 6;

  // The parameters are not read; the grade chances, then the list; true.
  bool set_info(const obj_list& in_obj_list) override;
  bool set_prob();
  bool make_list();

  // txt_prob_e up to txt_prob_s.
  void set_widgets(list* in_list, const std::array<engine::ui::text*, GRADE_COUNT>& in_probs) {
    list_ = in_list;
    for (std::size_t i = 0; i < GRADE_COUNT; ++i) txt_probs_[i] = in_probs[i];
  }
  list* get_list() const { return list_.get(); }
  engine::ui::text* txt_prob(std::size_t in_grade) const {
    return in_grade < GRADE_COUNT ? txt_probs_[in_grade].get() : nullptr;
  }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  std::array<engine::ref<engine::ui::text>, GRADE_COUNT> txt_probs_;
};

}  // namespace ns_awakening_ability::detail
