// ns_property::overview::property_overview: the popup PROPERTY_OVERVIEW, which explains the
// element rules: one tab per element and a sort choice (ATTACK: what the selected element does
// when it attacks each element; DEFENSE: what each element does when it attacks the selected one),
// six rows and a help line. Opened by property_mgr::show_overview; its parameters are ignored.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"
#include "src/model/battle/rules/property/ui/overview/list.h"
#include "src/model/battle/rules/property/ui/sort_property.h"

namespace ns_property::overview {

class property_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_property.overview.property_overview";

  // Selects WATER and fills the rows and help line; the sort choice stays as it was. True.
  bool set_info(const obj_list& in_obj_list) override;

  // A tab's click: ignored while the popup blocks clicks; else the click sound and set_part.
  void onClickTab(property_enum::index in_property);
  void onSortRefresh(ns_sort::sort_enum::type in_sort_type);
  // Selects the element's tab and rebuilds the rows and help line; false without tab group.
  bool set_part(property_enum::index in_property);
  bool refresh();
  // Asks the sort list to show that type (a type it does not list changes nothing).
  bool reset_sort_list(ns_sort::sort_enum::type in_sort_type);
  bool make_list();
  // "PROPERTY_DEFENSE_HELP" for DEFENSE, else "PROPERTY_ATTACK_HELP".
  bool set_help();

  // The selected element; NONE without tab group.
  property_enum::index property() const;
  // The current sort type; NONE without sort list.
  ns_sort::sort_enum::type sort_type() const;

  // Template references.
  void set_widgets(list* in_list, sort_property* in_sort_list, engine::ui::text* in_txt_help) {
    list_ = in_list;
    sort_list_ = in_sort_list;
    txt_help_ = in_txt_help;
  }
  list* get_list() const { return list_.get(); }
  sort_property* sort_list() const { return sort_list_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  part_base<property_enum::index>* part() const { return part_base_.get(); }

  void dispose() override;

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  // The six tabs under "contents" / "tab"; stops quietly when either is missing.
  void init_tab();

  engine::ref<list> list_;
  engine::ref<sort_property> sort_list_;
  engine::ref<engine::ui::text> txt_help_;
  std::unique_ptr<part_base<property_enum::index>> part_base_;
};

}  // namespace ns_property::overview
