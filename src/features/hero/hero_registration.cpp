#include "src/features/hero/hero_registration.h"

void hero_registration::add(tenthwave::registrar&) {}
