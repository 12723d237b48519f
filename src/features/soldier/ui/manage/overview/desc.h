// The skill texts of the soldier overview's pages: skill_desc (the INFO page's box, shown only
// with a text), desc_single (the AWAKENING page at the last awakening) and desc_double (the skill
// now and after the next awakening). Only draw; owned by their page.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/model/battle/unit/soldier/soldier_info.h"

namespace ns_soldier::manage::overview {

// The colour of the skill numbers in the overview's skill texts.
inline constexpr const char* SKILL_DESC_COLOR = "#00FFFF";

// The bonus lines of an owned-ability list joined by "\n", empty lines skipped; "" for null.
std::string str_ability_lines(const ns_unit::soldier::soldier_info::ability_list* in_list);

// The skill text of a row at an awakening count; "" for a missing row or a negative count.
std::string str_skill_desc(const ns_unit::soldier::soldier_data* in_row, int in_awakening);

class skill_desc : public engine::component {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.skill_desc";

  // A soldier not owned: the row's own skill numbers. Shown with a text, hidden without; false
  // without a row or when hidden.
  bool set_info(const ns_unit::soldier::soldier_data* in_row);
  // An owned soldier: its numbers at its awakening.
  bool set_info(ns_unit::soldier::soldier_info* in_entry);
  bool show();
  bool hide();

  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

 private:
  bool set_text(const std::string& in_str);

  engine::ref<engine::ui::text> txt_desc_;
};

class desc_single : public engine::component {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.desc_single";

  // False for a missing row or a negative count.
  bool set_info(const ns_unit::soldier::soldier_data* in_row, int in_awakening);

  void set_txt(engine::ui::text* in_txt) { txt_ = in_txt; }
  engine::ui::text* txt() const { return txt_.get(); }

 private:
  engine::ref<engine::ui::text> txt_;
};

class desc_double : public engine::component {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.desc_double";

  // The count's text and the next count's; false for a missing row or a negative count.
  bool set_info(const ns_unit::soldier::soldier_data* in_row, int in_awakening);

  void set_widgets(engine::ui::text* in_txt_current, engine::ui::text* in_txt_next) {
    txt_current_ = in_txt_current;
    txt_next_ = in_txt_next;
  }
  engine::ui::text* txt_current() const { return txt_current_.get(); }
  engine::ui::text* txt_next() const { return txt_next_.get(); }

 private:
  engine::ref<engine::ui::text> txt_current_;
  engine::ref<engine::ui::text> txt_next_;
};

}  // namespace ns_soldier::manage::overview
