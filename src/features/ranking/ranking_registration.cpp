#include "src/features/ranking/ranking_registration.h"

#include "src/main/registrar.h"

void ranking_registration::add(tenthwave::registrar&) {}
