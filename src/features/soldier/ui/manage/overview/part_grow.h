// ns_soldier::manage::overview::part_grow: what the growth pages of the soldier overview (LEVELUP,
// AWAKENING) share: the page's title, the line telling what the next step needs, the soldier
// shown and the guard of the grow button's tap. Refreshed by the overview with
// [row, entry or null, scene].
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_abstract.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/model/battle/unit/soldier/soldier_info.h"
#include "src/model/battle/unit/soldier_enum.h"

namespace ns_soldier::manage::overview {

class part_grow : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.overview.part_grow";

  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  ns_unit::soldier::soldier_enum::index soldier_index() const { return soldier_index_; }

 protected:
  // "GROW_TITLE" filled with the text of in_what_key.
  void set_title(const char* in_what_key);
  // Takes [row, entry or null] and marks the page refreshed; false for fewer than two parameters
  // or without a row.
  bool take_soldier(const obj_list& in_obj_list, std::shared_ptr<ns_unit::soldier::soldier_data>& out_row,
                    std::shared_ptr<ns_unit::soldier::soldier_info>& out_entry);
  // The text of in_key filled with what the next step needs; hidden when nothing is needed or at
  // the maximum.
  void set_help(const char* in_key, std::int64_t in_need, bool in_is_max);
  // The player's entry of the soldier shown, for a tap of the grow button; null without a
  // soldier, while a list scrolls or when the player does not own it.
  std::shared_ptr<ns_unit::soldier::soldier_info> tapped_entry() const;

  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_help_;
  ns_unit::soldier::soldier_enum::index soldier_index_ = ns_unit::soldier::soldier_enum::index::NONE;
};

}  // namespace ns_soldier::manage::overview
