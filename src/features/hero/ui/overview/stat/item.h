// ns_hero::manage::overview::stat::item: one row of the stat overview: the stat's name and the
// hero's value, or, with pending growth points on the row's line, the value those points would
// give, in the preview colour. The preview raises the growth level inside one call and puts it
// back before returning; nothing is saved.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/features/hero/ui/overview/stat/item_data.h"

namespace ns_hero::manage::overview::stat {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.stat.item";
  static constexpr const char* COLOR_PREVIEW = "#01F2E9";
  using type_t = item_data::type_t;

  bool refresh() override;
  static std::string str_title(type_t in_type);
  // The hero's current value of the row's stat; "" for another type or a hero without stats.
  static std::string str_value(type_t in_type, const ns_unit::hero::hero_info* in_hero_info);
  // The value with the pending points applied for the call (current value without points).
  static std::string str_value_preview(type_t in_type, ns_unit::hero::hero_info* in_hero_info,
                                       const ns_unit::hero::hero_growth_set_data* in_growth_set_data);

  void set_widgets(engine::ui::text* in_txt_title, engine::ui::text* in_txt_value) {
    txt_title_ = in_txt_title;
    txt_value_ = in_txt_value;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_value() const { return txt_value_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_value_;
};

}  // namespace ns_hero::manage::overview::stat
