#include "src/features/buff_bless/buff_bless_registration.h"

void buff_bless_registration::add(tenthwave::registrar&) {}
