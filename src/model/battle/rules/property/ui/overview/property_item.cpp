/*
 * Shows one side of an overview row by writing the coloured name and passing the element on to the
 * symbol. The result affects only the text colour; the symbol depends on the element alone.
 */
#include "src/model/battle/rules/property/ui/overview/property_item.h"

#include "src/model/battle/rules/property/property_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_property::overview {

void property_item::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_.get(), "txt");
  u.check_null(TAG, obj_.get(), "obj");
}

bool property_item::set_info(property_enum::index in_property, property_enum::result in_result) {
  // NONE returns before either part is touched, so a reused widget keeps the name and symbol it
  // showed before.
  if (in_property == property_enum::index::NONE) return false;
  set_text(in_property, in_result);
  set_obj(in_property);
  return true;
}

void property_item::set_text(property_enum::index in_property, property_enum::result in_result) {
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_.get(), u.str_color(property_mgr::instance().str_name(in_property), get_color(in_result)), "");
}

void property_item::set_obj(property_enum::index in_property) {
  if (ns_pic::property* pic = obj_.get()) pic->set_info(in_property);
}

// The empty string for DRAW goes to str_color as it is and stands for plain text.
std::string property_item::get_color(property_enum::result in_result) {
  switch (in_result) {
    case property_enum::result::STRONG:
      return COLOR_STRONG;
    case property_enum::result::WEAK:
      return COLOR_WEAK;
    case property_enum::result::DRAW:
      break;
  }
  return "";
}

}  // namespace ns_property::overview
