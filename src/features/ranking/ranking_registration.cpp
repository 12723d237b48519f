#include "src/features/ranking/ranking_registration.h"

#include "src/services/registrar.h"

void ranking_registration::add(tenthwave::registrar&) {}
