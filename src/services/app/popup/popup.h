// ns_popup::popup: base of every dialog. A popup is the root component of an object template,
// made by the popup manager under one of the seven screen layers, handed its parameters through
// set_info (a list whose order each subclass fixes, or one parameter struct for new popups; false
// refuses the popup), faded in and out in 0.15 s on the scaled clock (at once while the game is
// paused), deaf to its close requests while a fade-in or the closing runs, and destroyed when it
// closes. A tap on its own root (the dark background behind the window) closes it when
// hide_when_click_dark_layer allows.
// Lifecycle: awake runs init, init_tween, add_event, reset (in that order, virtually); destruction
// runs dispose.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_click_handler.h"
#include "src/framework/widget/popup_interface.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/framework/tween/tween_alpha_ui_renderer.h"
#include "src/framework/core/enums.h"

namespace ns_popup {

class popup : public popup_interface, public engine::ui::pointer_click_handler {
 public:
  static constexpr const char* TAG = "ns_popup.popup";
  static constexpr float TWEEN_DURATION = 0.15f;

  bool hide_when_click_dark_layer() const { return hide_when_click_dark_layer_; }
  void set_hide_when_click_dark_layer(bool v) { hide_when_click_dark_layer_ = v; }
  bool is_hide_using_back_btn() const { return is_hide_using_back_btn_; }
  void set_is_hide_using_back_btn(bool v) { is_hide_using_back_btn_ = v; }
  popup_enum::state state() const { return state_; }
  popup_enum::index type() const { return type_; }
  // The input guard: set while a fade-in or the closing runs.
  bool did_click() const { return did_click_; }
  ns_tween::tween_alpha_ui_renderer* tween() const { return tween_.get(); }
  // For template builders: the fade component the template carries.
  void set_tween(ns_tween::tween_alpha_ui_renderer* in_tween) { tween_ = in_tween; }

  // Reads the caller's parameter list; false refuses the popup.
  virtual bool set_info(const obj_list& in_obj_list) = 0;

  // A new popup takes its parameters as one struct instead of positions in the list: the caller
  // opens it with popup_mgr::show(index, popup::with(params{...})) and set_info reads them with
  // params_of<params>(list), null (and an error line) when the list holds no such struct.
  template <class Params>
  static obj_list with(Params in_params) {
    return std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::any(std::move(in_params))});
  }
  template <class Params>
  static const Params* params_of(const obj_list& in_obj_list) {
    const Params* p = in_obj_list && !in_obj_list->empty() ? std::any_cast<Params>(&in_obj_list->front()) : nullptr;
    TW_CHECK(p != nullptr, missing_params(typeid(Params)));
    return p;
  }
  // Always true.
  virtual bool show(bool in_use_tween);
  virtual void show_complete();
  virtual bool hide(bool in_use_tween);
  // The popup goes away now: the manager drops and destroys it (or it destroys itself).
  virtual bool hide_internal();
  virtual void onCloseClick();
  virtual void dispose();
  void on_pointer_click(engine::ui::pointer_event_data& e) override;

  bool init_tween();
  bool set_type(popup_enum::index in_type);
  bool show_tween();
  bool hide_tween();
  bool stop_tween();
  void onHideTweenComplete();

 protected:
  popup() = default;
  // The line of a popup opened without its parameter struct.
  static std::string missing_params(const std::type_info& in_type);

  virtual void init() = 0;
  virtual bool reset() { return false; }
  // False when already subscribed; subclasses subscribe only when the base answers true.
  virtual bool add_event();
  virtual bool remove_event();

  void awake() override;
  void on_destroy() override;

  bool hide_when_click_dark_layer_ = true;
  bool is_hide_using_back_btn_ = true;
  popup_enum::index type_ = popup_enum::index::NONE;
  engine::ref<ns_tween::tween_alpha_ui_renderer> tween_;
  bool did_add_event_ = false;
  bool did_click_ = false;
  bool is_bg_click_ = false;
  popup_enum::state state_ = popup_enum::state::NONE;

 private:
  bool start_fade(float in_src, float in_dest, bool in_is_show);
  bool disposed_ = false;
};

}  // namespace ns_popup
