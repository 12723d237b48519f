#include "src/services/save/util_server.h"

#include <optional>
#include <utility>

#include "engine/codec/base64.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_string.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_record.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_save_data::util_server::blob_table>;

namespace ns_save_data {

namespace {

using recent_state = util_server::recent_state;

bool is_login_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_login();
}

// The larger side is ahead; NONE (as an empty optional) when they are equal.
template <class T>
std::optional<recent_state> ahead(T in_local, T in_server) {
  if (in_local > in_server) return recent_state::CLIENT;
  if (in_local < in_server) return recent_state::SERVER;
  return std::nullopt;
}

bool apply(const std::string& in_str) {
  save_data_mgr* mgr = save_data_mgr::instance();
  return mgr && mgr->load_from_server(in_str);
}

// A new player's state, as the brief of the live stores shows it: no star stones, standing at
// the first stage of level 1, with nothing unlocked beyond its first chapter.
bool is_new_player(const util_server::brief& in_local) {
  return in_local.starstone() <= 0 && in_local.stage_lv_last() <= 1 && in_local.stage_chapter_last() <= 1 &&
         in_local.stage_lv_current() == 1 && in_local.stage_chapter_current() == 1 &&
         in_local.stage_stage_current() == 1;
}

std::string kind_names(const std::vector<save_data_enum::type>& in_kinds) {
  std::string out;
  for (save_data_enum::type k : in_kinds) out += (out.empty() ? "" : ", ") + save_data_enum::name(k);
  return out;
}

}  // namespace

std::string util_server::make_save_text(const blob_table& in_table) {
  return serializer::ObjectToStringSerialize(in_table);
}

std::string util_server::make_blob(const blob_table& in_table) {
  std::string text = make_save_text(in_table);
  if (text.empty()) return {};
  return util_string::instance().compress(text, BLOB_GZIP_LEVEL);
}

std::string util_server::to_save_text(std::string_view in_received) {
  std::optional<std::string> plain = util_string::instance().decompress(in_received);
  if (plain && !plain->empty()) return std::move(*plain);
  return std::string(in_received);
}

std::shared_ptr<util_server::blob_table> util_server::parse_save_text(std::string_view in_str) {
  if (in_str.empty()) return nullptr;
  return serializer::Deserialize<blob_table>(in_str);
}

bool util_server::load_from_server(save_data_mgr& in_mgr, const std::string& in_str) {
  auto fail = [&] {
    save_data_mgr::show_error_notice("load_internal. load_from_server false");
    return false;
  };
  std::shared_ptr<blob_table> table = parse_save_text(in_str);
  if (!table || table->count() == 0) return fail();

  struct step {
    save_data_interface* item;
    const std::vector<std::uint8_t>* bytes;
    std::vector<std::uint8_t> before;
  };
  std::vector<step> steps;
  for (save_data_enum::type kind : table->index_list()) {
    const std::vector<std::uint8_t>* bytes = table->find(kind);
    save_data_interface* item = in_mgr.get_item(kind);
    if (!bytes || bytes->empty() || !item) continue;
    if (!item->check_data(*bytes)) {
      log_mgr::instance().log_error(TAG, "load_from_server : unreadable kind " + save_data_enum::name(kind));
      return fail();
    }
    steps.push_back({item, bytes, {}});
  }
  // The live state of every kind about to change, so that a late refusal can be undone.
  for (step& s : steps) {
    s.before = s.item->save_to_data();
    if (s.before.empty()) return fail();
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].item->load_from_data(*steps[i].bytes, true)) {
      for (std::size_t j = 0; j < i; ++j) steps[j].item->load_from_data(steps[j].before, false);
      return fail();
    }
  }
  if (conf::OP_TOOL) return true;
  in_mgr.save_all();
  return save_data_mgr::after_server_load();
}

// --- recency ---

util_server::recent_state util_server::check_recent_state(const brief* in_server_record_data,
                                                          std::int32_t in_login_count_server, bool in_is_for_load) {
  if (!in_server_record_data) return recent_state::CLIENT;
  const brief& b = *in_server_record_data;
  const std::int64_t login_ahead = std::int64_t{in_login_count_server} - game_info_mgr::instance().login_count();
  if (login_ahead > 1) return recent_state::SERVER;
  if (login_ahead < 0) return recent_state::CLIENT;

  const std::shared_ptr<brief> local = util_record::make_live_record_data();
  if (!in_is_for_load) {
    if (auto s = ahead(local->monster_hunt_count(), b.monster_hunt_count())) return *s;
  }
  if (auto s = ahead(local->pick_normal_soldier_count(), b.pick_normal_soldier_count())) return *s;
  if (auto s = ahead(local->pick_normal_equipment_weapon_count(), b.pick_normal_equipment_weapon_count())) return *s;
  if (auto s = ahead(local->pick_normal_equipment_acc_count(), b.pick_normal_equipment_acc_count())) return *s;
  if (auto s = ahead(local->hero_lv(), b.hero_lv())) return *s;
  if (!in_is_for_load) return recent_state::SAME;

  // The progress tests read nothing but the live stores: which holds first is not observable.
  for (const record_part* part : util_record::parts()) {
    if (part->is_behind(b)) return recent_state::SERVER;
  }
  return recent_state::SAME;
}

bool util_server::check_server_recent_for_save(const std::string& in_str, bool, std::int32_t in_login_count_server,
                                               const std::string&) {
  if (in_str.empty()) return false;
  std::shared_ptr<blob_table> table = parse_save_text(in_str);
  if (table && table->count() == 0) return false;  // a copy without kinds holds nothing to lose
  std::shared_ptr<brief> server = table ? util_record::make_record_data(*table) : nullptr;
  // A copy this client cannot read may hold progress it cannot see (a newer version's save):
  // overwriting it would lose that, so the upload waits for a client that can read it.
  if (!server || !server->unread_kinds().empty()) {
    std::string reason = "[check_server_recent_for_save] server save unreadable";
    if (server) reason += ": " + kind_names(server->unread_kinds());
    ns_network::session::instance().server_error(reason);
    return true;
  }
  if (check_recent_state(server.get(), in_login_count_server, false) == recent_state::SERVER) {
    ns_network::session::instance().server_error("[check_server_recent_for_save] server recent");
    return true;
  }
  return false;
}

bool util_server::check_load(const std::string& in_str, std::int32_t in_login_count_server,
                             const std::string& in_str_save_time_server) {
  if (in_str.empty()) return false;
  std::shared_ptr<brief> server = util_record::make_record_data(in_str);
  if (!server) return false;
  const recent_state state = check_recent_state(server.get(), in_login_count_server, true);
  const bool is_login = is_login_scene();
  if (state == recent_state::SERVER) {
    if (!is_login) return apply(in_str);
    if (is_new_player(*util_record::make_live_record_data())) {
      apply(in_str);
      ns_network::session::instance().dispatch_server_save_data_load_succ();
      return true;
    }
  } else if (state == recent_state::SAME) {
    if (!is_login) return apply(in_str);
    ns_network::session::instance().dispatch_server_save_data_load_succ();
    return true;
  } else if (is_login) {
    // The device is ahead of the server's copy: progress made since the last upload (a game
    // killed or offline before its next auto save). The confirmation only offers the server copy,
    // so at the login it would take that progress away; the login goes on with the local data,
    // which the next auto save uploads. A load the player asks for later still shows both.
    ns_network::session::instance().dispatch_server_save_data_load_succ();
    return true;
  }
  if (!show_load_confirm_popup(server, in_str, in_str_save_time_server)) {
    ns_network::session::instance().server_error("[check_load] server recent");
  }
  return true;
}

bool util_server::show_load_confirm_popup(const std::shared_ptr<brief>& in_record_data, const std::string& in_str_data,
                                          const std::string& in_str_save_time_server) {
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::SERVER_LOAD_CONFIRM,
                                                           in_record_data, in_str_data, in_str_save_time_server);
}

}  // namespace ns_save_data
