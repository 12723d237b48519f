/*
 * Binds the three pages to the tab bar by their enum value and shows USER first.
 */
#include "src/tools/operator/control.h"

namespace ns_op_tool {

control::control() {
  op_page* pages[] = {&user_, &coupon_, &chat_};
  for (const type_row& t : TYPES) tabs_.add(static_cast<int>(t.value), t.tab_object, t.label, pages[static_cast<int>(t.value)]);
  tabs_.select(static_cast<int>(type::USER));
}

}  // namespace ns_op_tool
