// ns_property::overview::item: a row of the element overview: the attacking element, the
// defending element (each coloured by what the attack means for it) and the line naming the damage
// bonus. Made by the list from the row template.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/model/battle/rules/property/ui/overview/item_data.h"
#include "src/model/battle/rules/property/ui/overview/property_item.h"

namespace ns_property::overview {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_property.overview.item";

  bool init() override;
  // Both sides and the bonus line of the row's data; false without data.
  bool refresh() override;
  // The attacker in the row's result, the defender in its mirror (STRONG and WEAK swap).
  void set_attack(property_enum::result in_result);
  void set_defense(property_enum::result in_result);
  // "STAT_PROPERTY_TITLE" with the attacker's name, a space and the bonus: "+20%" in "#FFCC00",
  // "-20%" in "#FF0000" or a plain "0%".
  void set_buff();
  static property_enum::result get_mirror(property_enum::result in_result);
  static std::string str_buff(property_enum::index in_attack, property_enum::index in_defense);

  // Template references.
  void set_widgets(property_item* in_attack, property_item* in_defense, engine::ui::text* in_txt_buff) {
    property_attack_ = in_attack;
    property_defense_ = in_defense;
    txt_buff_ = in_txt_buff;
  }
  property_item* property_attack() const { return property_attack_.get(); }
  property_item* property_defense() const { return property_defense_.get(); }
  engine::ui::text* txt_buff() const { return txt_buff_.get(); }

 private:
  engine::ref<property_item> property_attack_;
  engine::ref<property_item> property_defense_;
  engine::ref<engine::ui::text> txt_buff_;
};

}  // namespace ns_property::overview
