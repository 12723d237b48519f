/*
 * Registers nothing: add has an empty body and leaves the registrar untouched.
 */
#include "src/features/pick_key/pick_key_registration.h"

void pick_key_registration::add(tenthwave::registrar&) {}
