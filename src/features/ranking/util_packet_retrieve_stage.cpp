#include "src/features/ranking/util_packet_retrieve_stage.h"

#include "src/framework/core/util_mgr.h"
#include "src/framework/core/util_network.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_ranking {

namespace {

void decode_stage(std::string_view in_value, int& out_chapter, int& out_stage) {
  out_chapter = -1;
  out_stage = -1;
  const int number = util_mgr::instance().convert_to_int(in_value, -1);
  int chapter = -1;
  int stage = -1;
  if (!ns_stage::stage_mgr::convert_to_stage(number, chapter, stage)) return;
  out_chapter = chapter;
  out_stage = stage;
}

}  // namespace

std::optional<util_packet_retrieve_stage::packed_team> util_packet_retrieve_stage::unpack_team(
    std::string_view in_packed) {
  if (in_packed.empty()) return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = in_packed.find(',', from);
    parts.push_back(in_packed.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
    if (parts.size() > PACKED_PARTS) return std::nullopt;
  }
  if (parts.size() != PACKED_PARTS) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  packed_team out;
  out.name = std::string(parts[0]);
  out.team.hero_lv = u.convert_to_long(parts[1], -1);
  out.team.weapon_index = u.convert_to_int(parts[2], -1);
  out.team.armor_index = u.convert_to_int(parts[3], -1);
  out.team.soldier1 = u.convert_to_int(parts[4], -1);
  out.team.soldier2 = u.convert_to_int(parts[5], -1);
  out.team.soldier3 = u.convert_to_int(parts[6], -1);
  out.team.badge_index = u.convert_to_int(parts[7], -1);
  return out;
}

std::optional<std::vector<ranking_data_stage>> util_packet_retrieve_stage::ranking_stage_retrieve(
    const std::vector<std::string>* in_items, int& io_index, int in_lv) const {
  if (in_lv <= 0) return std::nullopt;
  const auto rows = util_network::instance().retrive_packet(in_items, RANKING_ROW, io_index);
  if (!rows || rows->empty()) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  std::vector<ranking_data_stage> out;
  for (const util_network::row& r : *rows) {
    const auto packed = unpack_team(r[3]);
    if (!packed) continue;
    ranking_data_stage d;
    d.uid = r[0];
    d.name = packed->name;
    d.rank = u.convert_to_int(r[1], -1);
    d.lv = in_lv;
    decode_stage(r[2], d.chapter, d.stage);
    d.team = packed->team;
    out.push_back(std::move(d));
  }
  return out;
}

std::optional<ranking_data_stage> util_packet_retrieve_stage::ranking_stage_my_record_retrieve(
    const std::vector<std::string>* in_items, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_items, RANKING_ROW, io_index);
  if (!rows) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  const game_info_mgr& info = game_info_mgr::instance();
  for (const util_network::row& r : *rows) {
    const auto packed = unpack_team(r[3]);
    if (!packed) continue;
    // The record is the player's own: the uid and the nickname are the player's, whatever name
    // the server packed.
    ranking_data_stage d;
    d.uid = info.uid();
    d.name = info.nickname();
    d.lv = u.convert_to_int(r[0], -1);
    d.rank = u.convert_to_int(r[1], -1);
    decode_stage(r[2], d.chapter, d.stage);
    d.team = packed->team;
    return d;
  }
  return std::nullopt;
}

std::optional<std::vector<ranking_near_user_data>> util_packet_retrieve_stage::ranking_stage_near_user_retrieve(
    const std::vector<std::string>* in_items, int& io_index) const {
  const auto rows = util_network::instance().retrive_packet(in_items, NEAR_USER_ROW, io_index);
  if (!rows || rows->empty()) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  std::vector<ranking_near_user_data> out;
  int index = 0;
  for (const util_network::row& r : *rows) {
    ranking_near_user_data d;
    d.index = index++;
    d.uid = r[0];
    d.name = r[1];
    decode_stage(r[2], d.chapter, d.stage);
    d.rank = u.convert_to_int(r[3], -1);
    d.armor_index = u.convert_to_int(r[4], -1);
    d.badge_index = u.convert_to_int(r[5], -1);
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace ns_ranking
