// ns_save_data::save_data_mgr: the one place that knows every persistent manager. It keeps the
// registry of the player's managers (save kind -> manager, in registry order) and of the
// opponent copies, writes and reads the local files, resets for a fresh account, builds and
// applies the server save text and runs the 600 s auto save on the unscaled clock.
//
// A scene component: the first instance keeps itself and survives scene loads, a later duplicate
// destroys its own object. Each folder's registration names its kinds' managers (register_kind); a
// kind whose manager is not built yet is not registered (tenthwave::not_built lists it).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"
#include "src/services/save/record_brief_data.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_data_type_comparer.h"
#include "src/services/save/util_save.h"

namespace ns_save_data {

class save_data_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_save_data.save_data_mgr";
  static constexpr float SAVE_AUTO_SEC = 600.0f;
  static constexpr int AUTO_SAVE_LOG_EVERY = 7;

  using type = save_data_enum::type;
  using registry = data_struct<type, save_data_interface*, save_data_type_comparer, save_data_type_comparer>;

  // The live manager, or null.
  static save_data_mgr* instance() { return instance_.get(); }

  // A kind's manager (own copy / opponent copy; null unregisters it). The registry keeps the fixed
  // registry order whatever the order of registration; a live manager rebuilds its registries.
  static void register_kind(type in_type, save_data_interface* in_item);
  static void register_enemy_kind(type in_type, save_data_interface* in_item);
  // No kind registered (tests).
  static void clear_kinds();
  static bool is_registered(type in_type);

  // True while saving must not run: the login scene is current, or one of the popups
  // SERVER_SAVE_CONFIRM, SERVER_LOAD_CONFIRM, SAVE_ING, LOAD_ING is shown.
  static bool is_save_auto_blocked();
  // After a server copy was applied and written: true in the login scene (or with no scene
  // manager), else the result of the change to the DATA_LOAD scene.
  static bool after_server_load();
  // The error notice when a server copy does not apply: the red toast, outside the login scene.
  static void show_error_notice(const std::string& in_text);

  // One kind's file; false for NONE and when the write fails. Saving a kind nobody registered is
  // the caller's mistake (a failed check).
  bool save(type in_type);
  // Every registered kind; false when the registry is empty or any kind failed to write.
  bool save_all();
  // The kinds that the last save, save_all or load_all could not write, each with its reason
  // ("USER: cannot write save_data_user.dat.tmp: No space left on device"), joined by "; ";
  // empty when every write succeeded.
  const std::string& last_error() const { return last_error_; }
  bool load(type in_type);
  // Every kind but the excepted one. A kind without any file is written fresh; an unreadable
  // file is tried from its backup, and set aside before a fresh file replaces it. True when at
  // least one kind loaded.
  bool load_all(type in_except_type);
  bool load_all_enemy(const std::string& in_str_data);
  bool reset_all();
  bool reset_all_enemy();

  save_data_interface* get_item(type in_type);
  save_data_interface* get_item_enemy(type in_type);
  save_data_interface* get_item_using_index(int in_index);
  std::vector<type> index_list();
  std::vector<type> index_enemy_list();

  bool save_auto(bool in_need_log) { return save_auto(true, false, false, false, in_need_log); }
  bool save_auto(bool in_is_reset_timer, bool in_is_save_client, bool in_is_auto_packet, bool in_is_direct,
                 bool in_need_log);
  bool save_auto_timer_start();
  bool save_auto_timer_stop();
  int auto_save_count() const { return auto_save_count_; }

  // The blob exchange: every kind's bytes are taken in the frame of the call (one consistent
  // state); the routine hands [blob] to the callback one frame per kind later.
  bool make_save_str(const logic::enums::callback_with_obj& in_callback_complete);
  bool save_to_server(bool in_is_auto_packet, bool in_need_log);
  // A blob is being built (its upload not sent yet).
  bool is_making_save_str() const { return make_str_coroutine_.running(); }
  bool load_from_server(const std::string& in_str);
  // The brief record of a save text (util_record::make_record_data).
  std::shared_ptr<ns_record::record_brief_data> make_record_data(const std::string& in_str);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void ensure_init();
  // Writes one kind's file / several kinds' files together, adding each failure to last_error_;
  // the number written.
  bool write_kind(type in_type, save_data_interface* in_item);
  int write_kinds(std::span<util_save::kind_write> io_kinds);
  void on_save_auto_timer_end(const obj_list& in_obj_list);
  engine::routine make_save_str_routine(logic::enums::callback_with_obj in_callback);

  static inline engine::ref<save_data_mgr> instance_;
  static inline int registry_generation_ = 0;

  registry items_;
  registry items_enemy_;
  std::string last_error_;
  int auto_save_count_ = 0;
  bool did_init_ = false;
  int init_generation_ = -1;
  bool is_auto_packet_ = false;
  bool need_log_ = false;
  engine::routine_handle make_str_coroutine_;
};

}  // namespace ns_save_data
