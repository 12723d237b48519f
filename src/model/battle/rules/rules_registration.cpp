/*
 * Gives the registrar both combat rule tables, and the template registration as a function
 * pointer, so register_all is not called here itself.
 */
#include "src/model/battle/rules/rules_registration.h"

#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/rules/property/ui/property_templates.h"
#include "src/services/registrar.h"

void rules_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_ability::local_data::instance());
  io_registrar.table(ns_property::local_data::instance());
  io_registrar.templates(&property_templates::register_all);
}
