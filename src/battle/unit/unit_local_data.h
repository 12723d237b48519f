// ns_unit::unit_local_data: what every unit kind's table row shares (hero, soldier, monster and
// game-object rows derive from it): the unit's index, its name and the file name of its object
// templates and model. Read-only once its table holds it.
#pragma once

#include <string>

namespace ns_unit {

struct unit_local_data {
  virtual ~unit_local_data() = default;

  int index = -1;
  std::string name;
  std::string name_lang;
  int name_sub_type = -1;
  // The unit's templates and model are named after it.
  std::string filename;
};

}  // namespace ns_unit
