/*
 * Hands the registrar the template registration functions of two classes and one popup entry.
 */
#include "src/features/hero/hero_registration.h"

#include "src/features/hero/ui/berserker/berserker_templates.h"
#include "src/features/hero/ui/hero_templates.h"
#include "src/services/registrar.h"

void hero_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&hero_templates::register_all);
  io_registrar.templates(&berserker_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  // HERO_MANAGE is bound here to its path, file, layer and the function that builds it.
  io_registrar.popup({.index = index::HERO_MANAGE, .path = "hero", .file = "hero_manage", .layer = layer::POPUP_FULL},
                     &hero_templates::build_manage);
}
