// ns_unit::soldier::local_ability_data: the base of the owned-ability loaders. Each row gives its
// soldier's row in "data/soldier" the ability it names (unless is_party), and no row is kept: the
// loader always ends with an empty table, the abilities living on in the soldier rows. Needs the
// soldier table loaded first.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/model/battle/unit/soldier/json_ability_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_ability_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_unit::soldier {

class local_ability_data : public local_json_data::local_data_abstract<soldier_ability_data, json_ability_data> {
 public:
  bool is_party() const { return is_party_; }

  data_ptr make_data(const json_ptr& in_data) override {
    if (!in_data) return nullptr;
    soldier_ability_data row;
    row.load(in_data.get());
    if (is_party_ || !row.ability_data()) return nullptr;
    if (const auto soldier = local_data::instance().get_data_using_index(static_cast<int>(row.soldier_index()))) {
      soldier->add_ability_have(row.ability_data());
    }
    return nullptr;
  }

 protected:
  local_ability_data(std::string in_tag, std::string in_filename, bool in_is_party)
      : local_data_abstract(std::move(in_tag), std::move(in_filename)), is_party_(in_is_party) {}

 private:
  bool is_party_ = false;
};

}  // namespace ns_unit::soldier
