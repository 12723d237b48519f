/*
 * Registers a single popup row that ties the index OPTION to option::build, the function that lays
 * out the popup's widgets.
 */
#include "src/features/option/option_registration.h"

#include "src/features/option/ui/option.h"
#include "src/services/registrar.h"

void option_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::OPTION, .path = "option", .file = "option", .layer = layer::POPUP, .goods = true},
                     &ns_option::option::build);
}
