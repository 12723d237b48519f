// ns_save_data::record_store_save_kind<Store>: the save contract of a store whose whole state is
// its saved record (a record_store), for the kinds whose feature rules are not built yet: the
// record travels through the local file and the server copy unchanged, so a copy made where the
// feature runs is neither lost on this device nor overwritten without it by the next upload.
// A PvP opponent's copy (in_is_saved false) never saves. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_request.h"

namespace ns_save_data {

template <class Store>
class record_store_save_kind final : public save_data_interface {
 public:
  record_store_save_kind(save_data_enum::type in_kind, ns_timer::timer_enum::type in_delay_kind, float in_delay_sec,
                         Store& in_store, bool in_is_saved = true)
      : kind_(in_kind), delay_kind_(in_delay_kind), delay_sec_(in_delay_sec), store_(in_store), is_saved_(in_is_saved) {}

  bool reset() override {
    store_.init();
    save(false);
    return true;
  }
  std::vector<std::uint8_t> save_to_data() override { return store_.save_to_data(); }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool) override { return store_.load_from_data(in_bytes); }
  bool save(bool in_is_direct) override {
    return is_saved_ && save_request::request(kind_, delay_kind_, delay_sec_, in_is_direct);
  }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override {
    return serializer::Deserialize<typename Store::saved_data>(in_bytes) != nullptr;
  }

 private:
  save_data_enum::type kind_;
  ns_timer::timer_enum::type delay_kind_;
  float delay_sec_;
  Store& store_;
  bool is_saved_;
};

}  // namespace ns_save_data
