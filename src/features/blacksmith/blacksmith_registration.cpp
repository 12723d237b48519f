/*
 * Registers nothing: the registrar passed in is left untouched.
 */
#include "src/features/blacksmith/blacksmith_registration.h"

#include "src/services/registrar.h"

void blacksmith_registration::add(tenthwave::registrar&) {}
