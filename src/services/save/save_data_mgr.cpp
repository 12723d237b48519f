/*
 * Keeps two process-wide tables of manager pointers and copies them into the live instance's
 * ordered registries, at first use and again after a registration; the methods that read those
 * registries call ensure_init first. Local writes all end in write_kinds, which gathers the
 * failures in last_error_, while reading files and parsing server texts is left to util_save and
 * util_server. The auto save sends no blob itself: save_auto asks the connect manager for a
 * download, and save_to_server separately builds the blob in a coroutine and passes it to the
 * connect manager's save.
 */
#include "src/services/save/save_data_mgr.h"

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "src/services/game/conf.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/log_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/util_record.h"
#include "src/services/save/util_save.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

namespace {

using kinds = std::array<save_data_interface*, save_data_enum::COUNT>;

// Built on first use, so a registration during static initialisation already finds the table.
// Slots start null and are indexed by the enum value, 0 to 35, not by registry position.
kinds& own_kinds() {
  static kinds k{};
  return k;
}

kinds& enemy_kinds() {
  static kinds k{};
  return k;
}

// The guard before a kind becomes an array index: NONE (-1) and END (36) have no registry
// position, so neither reaches the 36 slots.
bool valid_kind(save_data_enum::type t) { return save_data_enum::registry_position(t) >= 0; }

// Leaves out untouched and returns false for a null list, a short list or an element of another
// type; the pointer form of any_cast gives null instead of throwing.
bool read_bool(const obj_list& in_list, std::size_t in_index, bool& out) {
  if (!in_list || in_list->size() <= in_index) return false;
  const bool* v = std::any_cast<bool>(&(*in_list)[in_index]);
  if (!v) return false;
  out = *v;
  return true;
}

}  // namespace

void save_data_mgr::register_kind(type in_type, save_data_interface* in_item) {
  if (!TW_CHECK(valid_kind(in_type), std::string(TAG) + ": register_kind : not a save kind : " +
                                         std::to_string(static_cast<int>(in_type)))) {
    return;
  }
  // Stores a bare pointer without taking ownership, so the manager has to outlive its registration
  // or be replaced by null first. Registering a kind again replaces the earlier pointer.
  own_kinds()[static_cast<std::size_t>(in_type)] = in_item;
  // Makes the live manager's remembered generation stale, so its next ensure_init rebuilds;
  // without this it would go on using the old pointer.
  ++registry_generation_;
}

void save_data_mgr::register_enemy_kind(type in_type, save_data_interface* in_item) {
  if (!TW_CHECK(valid_kind(in_type) && save_data_enum::has_enemy_copy(in_type),
                std::string(TAG) + ": register_enemy_kind : no opponent copy of kind " +
                    std::to_string(static_cast<int>(in_type)) + " " + save_data_enum::name(in_type))) {
    return;
  }
  enemy_kinds()[static_cast<std::size_t>(in_type)] = in_item;
  ++registry_generation_;
}

bool save_data_mgr::is_registered(type in_type) {
  return valid_kind(in_type) && own_kinds()[static_cast<std::size_t>(in_type)] != nullptr;
}

void save_data_mgr::clear_kinds() {
  own_kinds() = kinds{};
  enemy_kinds() = kinds{};
  ++registry_generation_;
}

void save_data_mgr::awake() {
  // A later duplicate returns before it can claim instance_ or mark its object as persistent.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
}

bool save_data_mgr::is_save_auto_blocked() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_current_scene_login()) return true;
  using popup = ns_popup::popup_enum::index;
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  return popups.is_show(popup::SERVER_SAVE_CONFIRM) || popups.is_show(popup::SERVER_LOAD_CONFIRM) ||
         popups.is_show(popup::SAVE_ING) || popups.is_show(popup::LOAD_ING);
}

bool save_data_mgr::after_server_load() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || scenes->is_current_scene_login()) return true;
  return scenes->change_scene(ns_scene::scene_enum::index::DATA_LOAD, true, true, true, false);
}

void save_data_mgr::show_error_notice(const std::string& in_text) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes && scenes->is_current_scene_login()) return;
  ns_notice::notice_mgr::instance().show_error_notice_using_str(in_text);
}

void save_data_mgr::on_destroy() {
  // Only the current holder clears the reference; a duplicate destroyed by awake must not remove
  // the surviving manager from instance().
  if (instance_.get() == this) instance_.reset();
}

// Rebuilds both registries when the generations differ, say 4 remembered against 5 now. Null slots
// are skipped, so the counts cover registered kinds only, and pointers obtained earlier may be out
// of date after a rebuild.
void save_data_mgr::ensure_init() {
  if (did_init_ && init_generation_ == registry_generation_) return;
  items_.init();
  items_enemy_.init();
  for (type kind : save_data_enum::registry_order()) {
    if (save_data_interface* item = own_kinds()[static_cast<std::size_t>(kind)]) items_.add(kind, item);
  }
  for (type kind : save_data_enum::enemy_order()) {
    if (save_data_interface* item = enemy_kinds()[static_cast<std::size_t>(kind)]) items_enemy_.add(kind, item);
  }
  did_init_ = true;
  init_generation_ = registry_generation_;
}

// Wraps the kind in a span of one, so single and group writes share the same failure reporting.
bool save_data_mgr::write_kind(type in_type, save_data_interface* in_item) {
  util_save::kind_write one{in_type, in_item};
  return write_kinds(std::span<util_save::kind_write>(&one, 1)) == 1;
}

// Appends to last_error_ without clearing it, so callers clear it first. Under OP_TOOL it returns
// 0 and records no reason.
int save_data_mgr::write_kinds(std::span<util_save::kind_write> io_kinds) {
  // The operator console's stores hold another player's data: nothing of it goes to local files.
  if (conf::OP_TOOL) return 0;
  const int written = util_save::save_kinds(io_kinds);
  for (const util_save::kind_write& w : io_kinds) {
    if (w.saved) continue;
    if (!last_error_.empty()) last_error_ += "; ";
    last_error_ += save_data_enum::name(w.kind) + ": " + w.reason;
    log_mgr::instance().log_error(TAG, "save failed : " + save_data_enum::name(w.kind) + ": " + w.reason);
  }
  return written;
}

bool save_data_mgr::save(type in_type) {
  ensure_init();
  last_error_.clear();
  if (in_type == type::NONE) return false;
  save_data_interface* item = items_.get_item(in_type);
  // A kind nobody registered has no manager to save (its write fails as well, with its reason).
  TW_CHECK(item != nullptr, std::string(TAG) + ": save : kind " + save_data_enum::name(in_type) + " is not registered");
  return write_kind(in_type, item);
}

bool save_data_mgr::save_all() {
  ensure_init();
  last_error_.clear();
  if (items_.count() == 0) return false;
  std::vector<util_save::kind_write> writes;
  for (type kind : std::vector<type>(items_.index_list())) writes.push_back({kind, items_.get_item(kind)});
  // One failed write among 36 kinds compares 35 with 36 and gives false.
  return write_kinds(writes) == static_cast<int>(writes.size());
}

bool save_data_mgr::load(type in_type) {
  ensure_init();
  if (in_type == type::NONE) return false;
  return util_save::load(in_type, items_.get_item(in_type));
}

bool save_data_mgr::load_all(type in_except_type) {
  ensure_init();
  last_error_.clear();
  bool any = false;
  // The kinds without a readable file, written fresh together at the end.
  std::vector<util_save::kind_write> fresh;
  for (type kind : std::vector<type>(items_.index_list())) {
    // The excepted kind is neither loaded nor written fresh; passing NONE excepts nothing, since
    // NONE cannot be registered.
    if (kind == in_except_type) continue;
    save_data_interface* item = items_.get_item(kind);
    std::string file_why, backup_why;
    switch (util_save::load_detailed(kind, item, &file_why, &backup_why)) {
      case util_save::load_result::LOADED:
        any = true;
        break;
      case util_save::load_result::ABSENT:
        fresh.push_back({kind, item});
        break;
      case util_save::load_result::UNREADABLE:
        // Never overwrite the only copy: it may be a newer version's file or repairable.
        util_save::set_aside(kind, file_why, backup_why);
        log_mgr::instance().log_notice("save " + save_data_enum::name(kind) +
                                       ": no readable file or backup, started as a new player's");
        fresh.push_back({kind, item});
        break;
      // Neither counted as loaded nor queued for a fresh write, so the file is not replaced here.
      case util_save::load_result::REFUSED:
        break;
    }
  }
  // Runs after every load was tried. Fresh writes do not affect the result: a new player without
  // files gets false even when all of them succeed.
  if (!fresh.empty()) write_kinds(fresh);
  return any;
}

bool save_data_mgr::load_all_enemy(const std::string& in_str_data) {
  ensure_init();
  // Comes before the text is examined, so an empty or unreadable text still leaves the opponent
  // copies reset.
  reset_all_enemy();
  if (in_str_data.empty()) return false;
  std::shared_ptr<util_server::blob_table> table = util_server::parse_save_text(in_str_data);
  if (!table) return false;
  for (type kind : table->index_list()) {
    save_data_interface* item = items_enemy_.get_item(kind);
    const std::vector<std::uint8_t>* bytes = table->find(kind);
    if (item && bytes && !bytes->empty()) item->load_from_data(*bytes, false);
  }
  // True means that the text held at least one kind, not that a manager accepted it; a refused or
  // unregistered kind does not change the result.
  return table->count() > 0;
}

bool save_data_mgr::reset_all() {
  ensure_init();
  if (items_.count() == 0) return false;
  // Walks a copy of the list: a reset may ask for a save, which passes through ensure_init and
  // could rebuild the registry during the loop.
  for (type kind : std::vector<type>(items_.index_list())) {
    if (save_data_interface* item = items_.get_item(kind)) item->reset();
  }
  return true;
}

bool save_data_mgr::reset_all_enemy() {
  ensure_init();
  if (items_enemy_.count() == 0) return false;
  for (type kind : std::vector<type>(items_enemy_.index_list())) {
    if (save_data_interface* item = items_enemy_.get_item(kind)) item->reset();
  }
  return true;
}

save_data_interface* save_data_mgr::get_item(type in_type) {
  ensure_init();
  return items_.get_item(in_type);
}

save_data_interface* save_data_mgr::get_item_enemy(type in_type) {
  ensure_init();
  return items_enemy_.get_item(in_type);
}

save_data_interface* save_data_mgr::get_item_using_index(int in_index) {
  ensure_init();
  return items_.get_item_using_list_index(in_index);
}

std::vector<save_data_mgr::type> save_data_mgr::index_list() {
  ensure_init();
  return items_.index_list();
}

std::vector<save_data_mgr::type> save_data_mgr::index_enemy_list() {
  ensure_init();
  return items_enemy_.index_list();
}

bool save_data_mgr::save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_auto_packet, bool in_is_direct,
                              bool in_need_log) {
  ensure_init();
  // A blocked call neither writes local files nor restarts the timer.
  if (is_save_auto_blocked()) return false;
  if (in_is_save_client) save_all();
  if (in_is_reset_timer) save_auto_timer_start();
  if (in_is_direct)
    return save_data_connect_mgr::instance().load(save_data_enum::load_type::SAVE_AUTO, in_is_auto_packet, in_need_log);
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_is_auto_packet, in_need_log});
  // The flags travel in the parameter list because the callback captures nothing; if either cannot
  // be read back as a bool, no request is sent.
  ns_network::session::instance().check_exception(
      [](const obj_list& in_params) {
        bool is_auto_packet = false;
        bool need_log = false;
        if (!read_bool(in_params, 0, is_auto_packet) || !read_bool(in_params, 1, need_log)) return;
        save_data_connect_mgr::instance().load(save_data_enum::load_type::SAVE_AUTO, is_auto_packet, need_log);
      },
      params, in_is_auto_packet);
  // Says only that the request was handed to the session; the direct path above returns the
  // connect manager's own answer.
  return true;
}

bool save_data_mgr::save_auto_timer_start() {
  ensure_init();
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // The callback asks this reference for the manager at each firing and does nothing when it gets
  // null, instead of holding a raw this.
  engine::ref<save_data_mgr> self(this);
  return t->start_using_sec(
      ns_timer::timer_enum::type::SAVE_AUTO, SAVE_AUTO_SEC, true,
      [self](const obj_list& in_list) {
        if (save_data_mgr* mgr = self.get()) mgr->on_save_auto_timer_end(in_list);
      },
      nullptr, true);
}

bool save_data_mgr::save_auto_timer_stop() {
  // Cleared even when no timer exists, so the next run counts its logged saves from the start.
  auto_save_count_ = 0;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  t->remove_items(ns_timer::timer_enum::type::SAVE_AUTO);
  return true;
}

void save_data_mgr::on_save_auto_timer_end(const obj_list&) {
  const int old = auto_save_count_;
  // Cycles 0 to 6. With old at 6, 7 < 7 fails and the count returns to 0, while 7 >= 7 below
  // requests the log: one round in seven. A blocked round counts too.
  auto_save_count_ = old + 1 < AUTO_SAVE_LOG_EVERY ? old + 1 : 0;
  save_auto(false, true, true, false, old + 1 >= AUTO_SAVE_LOG_EVERY);
  // Runs whatever save_auto returned, so a blocked round still leads to another 600 s wait;
  // save_auto was told not to restart the timer itself.
  save_auto_timer_start();
}

bool save_data_mgr::make_save_str(const logic::enums::callback_with_obj& in_callback_complete) {
  ensure_init();
  if (!in_callback_complete) return false;
  // Drops an unfinished build, whose callback then never runs; only the latest request can deliver
  // a blob.
  make_str_coroutine_.stop();
  make_str_coroutine_ = start_routine(make_save_str_routine(in_callback_complete));
  return true;
}

// Takes the callback by value because the coroutine outlives the call that started it; a reference
// could dangle after the wait.
engine::routine save_data_mgr::make_save_str_routine(logic::enums::callback_with_obj in_callback) {
  if (!in_callback || items_.count() == 0) co_return;
  // Every kind in this frame: a change on a later frame (a grant, a purchase) must not make an
  // upload that holds some kinds from before it and some from after.
  util_server::blob_table table;
  int kinds = 0;
  const std::vector<type> order = items_.index_list();
  for (type kind : order) {
    save_data_interface* item = items_.get_item(kind);
    if (!item) continue;
    std::vector<std::uint8_t> bytes = item->save_to_data();
    // One kind without bytes abandons the whole blob, so no partial copy is uploaded. The callback
    // is not called, although make_save_str reports true.
    if (bytes.empty()) co_return;
    table.add(kind, std::move(bytes));
    ++kinds;
  }
  // The text and the callback keep their frame: one frame per kind after the call.
  co_await engine::wait_frames{kinds};
  std::string blob = util_server::make_blob(table);
  if (blob.empty()) co_return;
  in_callback(std::make_shared<std::vector<std::any>>(std::vector<std::any>{blob}));
}

bool save_data_mgr::save_to_server(bool in_is_auto_packet, bool in_need_log) {
  // Kept in members until the callback reads them. A second call overwrites them but also stops
  // the first build, so the flags match the blob that is sent.
  is_auto_packet_ = in_is_auto_packet;
  need_log_ = in_need_log;
  engine::ref<save_data_mgr> self(this);
  return make_save_str([self](const obj_list& in_list) {
    save_data_mgr* mgr = self.get();
    if (!mgr || !in_list || in_list->empty()) return;
    // Must name the type that make_save_str_routine stores as element 0; with any other type the
    // cast gives null and nothing is sent.
    const std::string* blob = std::any_cast<std::string>(&(*in_list)[0]);
    if (!blob || blob->empty()) return;
    save_data_connect_mgr::instance().save(*blob, mgr->is_auto_packet_, mgr->need_log_);
  });
}

bool save_data_mgr::load_from_server(const std::string& in_str) {
  ensure_init();
  return util_server::load_from_server(*this, in_str);
}

// Works on the text alone, so it needs no ensure_init.
std::shared_ptr<ns_record::record_brief_data> save_data_mgr::make_record_data(const std::string& in_str) {
  return util_record::make_record_data(in_str);
}

}  // namespace ns_save_data
