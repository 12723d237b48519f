#include "src/battle/objects/bullet/bullet_mgr.h"

#include "src/battle/objects/bullet/local_bullet_unit_data.h"

namespace ns_bullet {

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr mgr;
  return mgr;
}

std::shared_ptr<bullet_unit_data> bullet_mgr::get_bullet_unit_data(int in_index) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_index);
}

}  // namespace ns_bullet
