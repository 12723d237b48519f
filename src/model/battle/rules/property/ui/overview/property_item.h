// ns_property::overview::property_item: one side of an overview row: the element's name, coloured
// by what the attack means for that side, and its symbol.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/property.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_property::overview {

class property_item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_property.overview.property_item";
  static constexpr const char* COLOR_STRONG = "#FFCC00";
  static constexpr const char* COLOR_WEAK = "#FF0000";

  // False for NONE.
  bool set_info(property_enum::index in_property, property_enum::result in_result);
  // The element's name: "#FFCC00" for STRONG, "#FF0000" for WEAK, plain for DRAW.
  void set_text(property_enum::index in_property, property_enum::result in_result);
  void set_obj(property_enum::index in_property);
  // The colour of a result ("" for DRAW).
  static std::string get_color(property_enum::result in_result);

  // Template references.
  void set_widgets(engine::ui::text* in_txt, ns_pic::property* in_obj) {
    txt_ = in_txt;
    obj_ = in_obj;
  }
  engine::ui::text* txt() const { return txt_.get(); }
  ns_pic::property* obj() const { return obj_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_;
  engine::ref<ns_pic::property> obj_;
};

}  // namespace ns_property::overview
