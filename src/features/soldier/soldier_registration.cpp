/*
 * Registers the soldier cell templates and the full-layer manage popup, whose registry entry ties
 * its index and path to the function that builds it.
 */
#include "src/features/soldier/soldier_registration.h"

#include "src/features/soldier/ui/soldier_templates.h"
#include "src/services/registrar.h"

void soldier_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&soldier_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::SOLDIER_MANAGE, .path = "soldier", .file = "soldier_manage", .layer = layer::POPUP_FULL},
      &soldier_templates::build_manage);
}
