// ns_save_data::core_save_seam: joins core's managers to this library. Core cannot see the
// save-data manager or the play record, so install() gives core its slots (whether a save-data
// manager exists, write a kind, reset every kind; one played second onto the record) and
// registers the settings manager as the save kind GAME. Call it once at start-up, before the
// first save-data manager loads; calling it again changes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/player/save_data_interface.h"

namespace ns_save_data {

class core_save_seam {
 public:
  static constexpr const char* TAG = "ns_save_data.core_save_seam";

  static void install();

  // The save contract of the kind GAME, forwarded to game_info_mgr.
  class game_kind : public save_data_interface {
   public:
    static game_kind& instance();
    bool reset() override;
    std::vector<std::uint8_t> save_to_data() override;
    bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
    bool save(bool in_is_direct) override;
    bool check_data(std::span<const std::uint8_t> in_bytes) const override;
  };
};

}  // namespace ns_save_data
