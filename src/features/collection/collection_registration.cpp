#include "src/features/collection/collection_registration.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/main/registrar.h"

void collection_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_collection::collection_info_mgr_my::instance().init();
    ns_collection::collection_info_mgr_enemy::instance().init();
  });
}
