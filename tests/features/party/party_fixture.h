// The stage fixture (save kinds over a fresh data folder, the frame loop, the wallet) plus a
// player who owns ALICE, LENA and PORONG, for the party tests.
#pragma once

#include <memory>

#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "tests/model/battle/stage/stage_fixture.h"

class party_fixture : public stage_fixture {
 protected:
  using soldier = ns_unit::soldier::soldier_enum::index;
  using scene = ns_scene::scene_enum::index;

  void SetUp() override {
    stage_fixture::SetUp();
    for (soldier s : {soldier::ALICE, soldier::LENA, soldier::PORONG}) {
      ns_unit::soldier::json_data record;
      record.i = static_cast<int>(s);
      auto row = std::make_shared<ns_unit::soldier::soldier_data>();
      row->set_base_info(&record);
      ns_unit::soldier::local_data::instance().add_data(row->index(), row);
      ns_unit::soldier::soldier_info_mgr_my::instance().add_item(s);
    }
  }
  static ns_party::party_info_mgr& mine() { return ns_party::party_info_mgr_my::instance(); }
};
