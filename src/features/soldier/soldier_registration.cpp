#include "src/features/soldier/soldier_registration.h"

#include "src/features/soldier/ui/soldier_templates.h"
#include "src/services/registrar.h"

void soldier_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&soldier_templates::register_all);
  io_registrar.popup(ns_popup::popup_enum::index::SOLDIER_MANAGE, &soldier_templates::build_manage);
}
