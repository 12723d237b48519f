/*
 * Hands the registrar the function that registers the language button's template, without calling
 * it here.
 */
#include "src/features/lang_select/lang_select_registration.h"

#include "src/features/lang_select/ui/lang_select.h"
#include "src/services/registrar.h"

void lang_select_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&ns_lang_select::lang_select::register_templates);
}
