/*
 * Passes the login view's template function to the registrar it is given.
 */
#include "src/net/login/login_registration.h"

#include "src/main/registrar.h"
#include "src/net/login/ui/login_view.h"

void login_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.templates(&login_view::register_templates);
}
