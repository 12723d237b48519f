// ns_collection::overview::desc_single and desc_double: the ability lines of the collection
// overview: one line for a level, or the lines of a level and the next. Components of the popup
// template; they read the collection row and write texts only.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/features/collection/collection_data.h"

namespace ns_collection::overview {

// The ability text of a collection row at a level (no skill, no colour, not brief); "" when the
// level gives none.
std::string str_ability_at(const collection_data* in_row, int in_lv);

class desc_single : public engine::component {
 public:
  static constexpr const char* TAG = "ns_collection.overview.desc_single";

  // The ability at max(lv, 1); false without row or when that level gives no ability.
  bool set_info(const collection_data* in_row, int in_lv);

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_;
};

class desc_double : public engine::component {
 public:
  static constexpr const char* TAG = "ns_collection.overview.desc_double";

  // The ability at lv and at lv + 1; false without row or below level 1.
  bool set_info(const collection_data* in_row, int in_lv);
  // False for a null text, a level below 1 or no row.
  static bool set_ability(engine::ui::text* in_txt, const collection_data* in_row, int in_lv);

  void set_widgets(engine::ui::text* in_current, engine::ui::text* in_next) {
    txt_current_ = in_current;
    txt_next_ = in_next;
  }
  engine::ui::text* txt_current() const { return txt_current_.get(); }
  engine::ui::text* txt_next() const { return txt_next_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_current_;
  engine::ref<engine::ui::text> txt_next_;
};

}  // namespace ns_collection::overview
