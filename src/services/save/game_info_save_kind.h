// ns_save_data::game_info_save_kind: the save kind GAME. The settings manager keeps its own record
// and saving steps; this adapter gives the save-data manager the save contract over them.
// Stateless; one shared instance.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/save/save_data_interface.h"

namespace ns_save_data {

class game_info_save_kind final : public save_data_interface {
 public:
  static constexpr const char* TAG = "ns_save_data.game_info_save_kind";

  static game_info_save_kind& instance();

  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  game_info_save_kind() = default;
};

}  // namespace ns_save_data
