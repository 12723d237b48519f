// ns_popup::popup_mgr: opens and closes every popup by index. A request is deferred one frame
// (at once while the game is paused) on the timer's POPUP_READY kind, and dropped when another
// scene has loaded meanwhile; the open then loads the registry row's template once, makes it
// under its layer root, hands it the parameters, fades it in and holds it until it closes. The
// manager keeps the back-button order of the open popups (mirrored into the back-key stack) and
// raises goods_visible after each open and close so the currency bar follows the rule of
// is_goods_show_enable. Plain process-wide manager; init makes a clean one (the scene base calls
// reset at every scene start).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/resources/object_template.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"

namespace ns_popup {

class popup_mgr {
 public:
  static constexpr const char* TAG = "popup.popup_mgr";
  using index = popup_enum::index;
  using layer = popup_enum::layer;

  static popup_mgr& instance();

  // New tables and lists, a new registry, the layer roots found again.
  void init();

  // True when the open was queued (or ran, while paused). False at once, nothing queued, for an
  // index that cannot open: no registry row, or no template registered at its row's path (its
  // screen belongs to a subsystem not built), so callers never wait on callbacks that cannot come.
  bool show(index in_type, const obj_list& in_obj_list);
  template <class... Ts>
  bool show_using_params(index in_type, Ts&&... in_obj_arr);
  template <class... Ts>
  bool show_using_params2(index in_index, layer in_layer, Ts&&... in_obj_arr);
  bool show_internal(index in_index, const obj_list& in_obj_list, layer in_layer);
  void onShow(const obj_list& in_obj_list);
  void onLoadComplete(const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                      const obj_list& in_obj_list);
  popup* make_popup(const std::shared_ptr<const engine::object_template>& in_item, index in_index,
                    const obj_list& in_obj_list, layer in_layer);

  // Cancels a pending load; true when a held popup was asked to close.
  bool hide(index in_type, bool in_use_tween);
  bool hide_all(bool in_is_only_real_popup, bool in_is_only_showing_index_list_add_enable);
  bool hide_all(const std::vector<index>& in_index_list);
  // Destroys the held popup and drops it everywhere; true when an object was destroyed.
  bool remove_item(index in_index);
  bool remove_item(const std::vector<index>& in_index_list);
  // Scene start: dead popups forgotten and dropped from the back-button order. The popups opened
  // since the scene loaded, and the opens asked for since, stay (an open asked for in an earlier
  // scene never comes up).
  bool reset();
  bool remove_all_items();

  popup* get_item(index in_type) const;
  // Held and alive (also while fading out).
  bool is_show(index in_type) const;
  bool is_show_anything() const;
  bool is_show_anything_except(index in_except_index) const;
  bool is_layer_show(layer in_layer) const;
  // The key list of the held popups itself.
  const std::vector<index>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  index last_showing_index() const;
  const std::vector<index>& showing_index_list() const { return showing_index_list_; }
  bool is_real_popup(index in_index) const;
  bool is_hide_enable_when_click(index in_index) const;
  bool is_hide_using_back_btn(index in_index) const;

  bool is_loading_item(index in_index) const;
  bool add_loading_item(index in_index);
  bool remove_loading_item(index in_index);
  bool show_loading_indicator() const;
  bool hide_loading_indicator() const;

  bool add_showing_index_list(index in_index, bool in_is_hide_using_back_btn);
  bool is_enable_add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) const;
  bool remove_showing_index_list(index in_index);
  bool move_to_top(index in_type);

  bool refresh_layer();
  bool refresh_layer_internal(layer in_layer, const std::string& in_tag);
  engine::game_object* get_layer(layer in_layer) const;
  engine::game_object* get_layer(index in_type) const;

  bool is_goods_show_enable() const;
  // Raises goods_visible (forced) with is_goods_show_enable; answers that visibility.
  bool check_show_goods() const;
  bool is_goods_show_enable_item(index in_index) const;

  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc);
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                         const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                         const logic::enums::callback_with_obj& in_callback_cancel, const obj_list& in_cancel_obj,
                         bool in_is_hide_using_back_btn, bool in_is_use_close_btn);
  bool show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                 const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                                 const logic::enums::callback_with_obj& in_callback_cancel,
                                 const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                 bool in_is_hide_using_back_btn);
  // The scroll variant has no registry row: false, nothing queued.
  bool show_common_confirm_scroll_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                        const logic::enums::callback_with_obj& in_callback_ok,
                                        const obj_list& in_ok_obj,
                                        const logic::enums::callback_with_obj& in_callback_cancel,
                                        const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                        bool in_is_hide_using_back_btn);

  // A registry row and a template at its path.
  bool is_openable(index in_index) const;
  const util_popup_info* registry() const { return util_popup_info_.get(); }

 private:
  popup_mgr() { init(); }
  // The scene load a request is made in (two loads of one scene differ); 0 without an app.
  static std::uint64_t scene_load();

  std::unique_ptr<data_struct<index, engine::ref<popup>>> items_;
  std::unique_ptr<data_struct<layer, engine::ref<engine::game_object>>> layer_items_;
  std::vector<index> showing_index_list_;
  std::vector<index> loading_index_list_;
  std::unique_ptr<util_popup_info> util_popup_info_;
};

}  // namespace ns_popup

#include "src/framework/core/util_mgr.h"

namespace ns_popup {

template <class... Ts>
bool popup_mgr::show_using_params(index in_type, Ts&&... in_obj_arr) {
  return show_internal(in_type, util_mgr::instance().make_obj_list(std::forward<Ts>(in_obj_arr)...), layer::NONE);
}

template <class... Ts>
bool popup_mgr::show_using_params2(index in_index, layer in_layer, Ts&&... in_obj_arr) {
  return show_internal(in_index, util_mgr::instance().make_obj_list(std::forward<Ts>(in_obj_arr)...), in_layer);
}

}  // namespace ns_popup
