// Writes the seeds of save_blob_fuzz into a folder: every NRBF vector of the folder given (*.bin)
// as a save text the server may hold (base64 of the stream, vector_NAME.txt) and compressed as the
// client uploads (vector_NAME.blob); and the blobs the game's own writer makes of a new player's
// state and of a played one (new_player.blob, played.blob), the latter also as its plain save text
// (played.txt); and the saves the local server hands out as its built-in PvP opponents
// (UID.blob, the form the client receives another player's save in). Usage:
// save_blob_seed_writer OUT_FOLDER VECTOR_FOLDER
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "fuzz/save_blob_world.h"
#include "src/framework/core/util_string.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_server.h"

namespace {

namespace fs = std::filesystem;

// The local server's built-in opponents: uid, nickname, save blob.
struct opponent_seed {
  const char* uid;
  const char* nickname;
  const char* save;
};
constexpr opponent_seed OPPONENTS[] = {
#include "server/pvp_seed_saves.inc"
};

bool write(const fs::path& in_path, const std::string& in_text) {
  std::ofstream out(in_path, std::ios::binary | std::ios::trunc);
  out << in_text;
  return static_cast<bool>(out);
}

// The blob the save-data manager makes for an upload (one frame per kind).
std::string writers_blob(save_blob_world& io_world) {
  std::string blob;
  io_world.mgr->make_save_str([&](const logic::enums::obj_list& in_list) {
    if (in_list && !in_list->empty()) blob = std::any_cast<std::string>(in_list->front());
  });
  io_world.app->run_frames(static_cast<int>(io_world.mgr->index_list().size()) + 1);
  return blob;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_blob_seed_writer OUT_FOLDER VECTOR_FOLDER\n");
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  int written = 0;
  for (const auto& entry : fs::directory_iterator(argv[2])) {
    if (entry.path().extension() != ".bin") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string text = engine::codec::base64::encode(bytes);
    const std::string name = "vector_" + entry.path().stem().string();
    written += write(out / (name + ".txt"), text);
    written += write(out / (name + ".blob"), util_string::instance().compress(text));
  }
  save_blob_world world;
  const std::string fresh = writers_blob(world);
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 77, "seed");
  wallet.add_goods(ns_goods::goods_enum::goods_type::KEY_DUNGEON_DWARF, std::int64_t{3}, false, "seed");
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(4);
  ns_record::record_info_mgr::instance().set_hunt_monster_count(900);
  const std::string played = writers_blob(world);
  if (fresh.empty() || played.empty()) {
    std::fprintf(stderr, "save_blob_seed_writer: the game's writer made no blob\n");
    return 1;
  }
  written += write(out / "new_player.blob", fresh);
  written += write(out / "played.blob", played);
  written += write(out / "played.txt", ns_save_data::util_server::to_save_text(played));
  for (const opponent_seed& o : OPPONENTS) written += write(out / (std::string(o.uid) + ".blob"), o.save);
  std::printf("%d seeds written to %s\n", written, out.c_str());
  return 0;
}
