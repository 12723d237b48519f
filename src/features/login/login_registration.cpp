/*
 * Hands the registrar the login view's template function as a pointer, without calling it here.
 */
#include "src/features/login/login_registration.h"

#include "src/services/registrar.h"
#include "src/features/login/ui/login_view.h"

void login_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&login_view::register_templates);
}
