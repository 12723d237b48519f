// ns_party::party_save_info_record: the saved form of one saved-party slot (its number, the name
// the player gave it and the kept party, a party of no scene); party_save_info_mgr_saved_data,
// the record of save kind PARTY_SAVE: the slots keyed by number, in order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/framework/core/saved_items.h"
#include "src/model/battle/party/party_record.h"

namespace ns_party {

struct party_save_info_record {
  std::int32_t slot = -1;
  std::string name;
  std::shared_ptr<party_info_record> party_info;

  static constexpr const char* nrbf_name = "ns_party.party_save_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = party_save_info_record;
    return std::make_tuple(field("slot", &r::slot), field("name", &r::name), field("party_info", &r::party_info));
  }
};

inline constexpr char party_save_info_mgr_saved_data_name[] = "ns_party.party_save_info_mgr+saved_data";
using party_save_info_mgr_saved_data = saved_items<party_save_info_record, party_save_info_mgr_saved_data_name>;

}  // namespace ns_party
