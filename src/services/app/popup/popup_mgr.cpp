/*
 * Opens popups in three steps and keeps the books on them. show_internal checks a request and
 * hands it to the timer; onShow refreshes a popup that is already open or asks the loader for its
 * template; onLoadComplete builds, shows and registers the new one. An index sits in
 * loading_index_list_ during the load and then in items_ until remove_item. If the back key may
 * close it, it is also in showing_index_list_, oldest first, which is mirrored in
 * esc_input_checker and helps decide whether the currency bar may show.
 */
#include "src/services/app/popup/popup_mgr.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/check.h"
#include "engine/resources/templates.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/game/tutorial_gate.h"

namespace ns_popup {

namespace {

using ns_input_checker::esc_input_checker;
using ns_input_checker::esc_input_enum;

// Erases the first match, which is enough because both index lists refuse duplicates when they are
// filled.
bool erase_index(std::vector<popup_enum::index>& in_list, popup_enum::index in_index) {
  auto it = std::find(in_list.begin(), in_list.end(), in_index);
  if (it == in_list.end()) return false;
  in_list.erase(it);
  return true;
}

bool contains(const std::vector<popup_enum::index>& in_list, popup_enum::index in_index) {
  return std::find(in_list.begin(), in_list.end(), in_index) != in_list.end();
}

}  // namespace

popup_mgr& popup_mgr::instance() {
  static popup_mgr inst;
  return inst;
}

void popup_mgr::init() {
  items_ = std::make_unique<data_struct<index, engine::ref<popup>>>();
  layer_items_ = std::make_unique<data_struct<layer, engine::ref<engine::game_object>>>();
  showing_index_list_.clear();
  loading_index_list_.clear();
  util_popup_info_ = std::make_unique<util_popup_info>();
  // Layer roots are found by tag in the running app. Without one they stay unknown here, and
  // onShow looks for them again.
  if (engine::app::current()) refresh_layer();
}

bool popup_mgr::show(index in_type, const obj_list& in_obj_list) {
  // layer::NONE stands for the layer of the registry row, which onShow fills in.
  return show_internal(in_type, in_obj_list, layer::NONE);
}

bool popup_mgr::show_internal(index in_index, const obj_list& in_obj_list, layer in_layer) {
  // An index without a row is no popup of this game; one whose screen is not built is refused
  // quietly below.
  if (!TW_CHECK(util_popup_info_ && util_popup_info_->get_item(in_index),
                std::string(TAG) + ": show : popup without a registry row : " + std::string(popup_enum::name(in_index)))) {
    return false;
  }
  auto* t = ns_timer::timer::instance();
  if (!t || !is_openable(in_index)) return false;
  // The request carries the scene it was made in: it never comes up in a later one.
  auto list = util_mgr::instance().make_obj_list(in_index, in_obj_list, in_layer, scene_load());
  const int delay = game_info_mgr::instance().is_pause() ? 0 : 1;
  // True means just that the timer took the request. onShow can still drop it, for example when
  // the scene has changed or the layer root is not there.
  return t->start(
      ns_timer::timer_enum::type::POPUP_READY, delay,
      [](const obj_list& in_list) { popup_mgr::instance().onShow(in_list); }, list, false);
}

// Second step, run by the timer. It ends in one of three ways: an open popup gets the new
// parameters, a popup that is still loading swallows the request, or a load begins.
void popup_mgr::onShow(const obj_list& in_obj_list) {
  if (!items_ || !util_popup_info_ || !in_obj_list || in_obj_list->size() < 4) return;
  const auto& u = util_mgr::instance();
  const index type = u.unpack<index>(in_obj_list, 0, index::NONE);
  const obj_list params = u.unpack<obj_list>(in_obj_list, 1, nullptr);
  layer target = u.unpack<layer>(in_obj_list, 2, layer::NONE);
  // A request made at scene load 3 is dropped when it arrives at scene load 4.
  if (type == index::NONE || u.unpack<std::uint64_t>(in_obj_list, 3, 0) != scene_load()) return;
  auto row = util_popup_info_->get_item(type);
  if (!row) return;
  // The layer roots belong to a scene, so they are looked up again before the target is tested.
  refresh_layer();
  if (target == layer::NONE) target = row->layer();
  if (!get_layer(target)) return;

  if (popup* held = get_item(type)) {
    held->set_info(params);  // a refusal here keeps the popup as it was; it still comes up
    // show also stops a running fade, so a popup caught while fading out comes back at full alpha
    // instead of being destroyed.
    held->show(false);
    move_to_top(type);
    return;
  }
  // The parameters of this second request are dropped; the popup opens with those of the first.
  if (is_loading_item(type)) return;

  // The mark goes in before the load starts, since onLoadComplete discards a template whose mark
  // it cannot find, even if it is called at once.
  add_loading_item(type);
  show_loading_indicator();
  auto* loader = ns_loader::resource_loader::instance();
  const std::string path = "prefab/popup/" + row->path() + "/" + row->filename();
  auto load_list = u.make_obj_list(type, params, target);
  if (!loader || !loader->load(
                     path,
                     [](const std::string& in_path, const std::shared_ptr<const engine::object_template>& in_item,
                        const obj_list& in_list) { popup_mgr::instance().onLoadComplete(in_path, in_item, in_list); },
                     load_list)) {
    // A mark left behind would make later requests for this popup look like repeats of a running
    // load.
    remove_loading_item(type);
    hide_loading_indicator();
  }
}

void popup_mgr::onLoadComplete(const std::string&, const std::shared_ptr<const engine::object_template>& in_item,
                               const obj_list& in_obj_list) {
  // Comes before the checks, so that each early return below also leaves the indicator hidden.
  hide_loading_indicator();
  if (!items_ || !in_obj_list || in_obj_list->size() < 3) return;
  const auto& u = util_mgr::instance();
  const index type = u.unpack<index>(in_obj_list, 0, index::NONE);
  const obj_list params = u.unpack<obj_list>(in_obj_list, 1, nullptr);
  const layer target = u.unpack<layer>(in_obj_list, 2, layer::NONE);
  // A failed load clears its mark, so that a later request may try again.
  if (!remove_loading_item(type) || !in_item) return;
  popup* p = make_popup(in_item, type, params, target);
  if (!p) return;
  p->show(true);
  add_showing_index_list(type, p->is_hide_using_back_btn());
  items_->add(type, engine::ref<popup>(p));
  // Runs last because the answer depends on showing_index_list_, which was filled just above.
  check_show_goods();
}

popup* popup_mgr::make_popup(const std::shared_ptr<const engine::object_template>& in_item, index in_index,
                             const obj_list& in_obj_list, layer in_layer) {
  if (in_index == index::NONE || !in_item) return nullptr;
  // The layer is looked up anew, as its root may have gone while the template was loading.
  engine::game_object* root = get_layer(in_layer);
  if (!root) return nullptr;
  engine::game_object* obj = engine::templates::instantiate(in_item, root);
  if (!obj) return nullptr;
  auto* p = obj->get_component<popup>();
  // A template without a popup class opens nothing; its object must not linger unmanaged.
  if (!p || !p->set_info(in_obj_list)) {
    obj->destroy();
    return nullptr;
  }
  p->set_type(in_index);
  return p;
}

// Also cancels a popup that is still loading, by removing its mark. The answer is false in that
// case, as there is no open popup to close.
bool popup_mgr::hide(index in_type, bool in_use_tween) {
  remove_loading_item(in_type);
  popup* p = get_item(in_type);
  if (!p) return false;
  p->hide(in_use_tween);
  return true;
}

bool popup_mgr::hide_all(bool in_is_only_real_popup, bool in_is_only_showing_index_list_add_enable) {
  if (!items_ || !util_popup_info_ || items_->count() == 0) return false;
  // The indexes are collected first because hide may close a popup at once, for example while the
  // game is paused, and so change items_ during the walk.
  std::vector<index> list;
  for (index i : items_->index_list()) {
    if (in_is_only_real_popup && !util_popup_info_->is_real_popup(i)) continue;
    if (in_is_only_showing_index_list_add_enable && !util_popup_info_->is_showing_index_list_add_enable(i)) continue;
    list.push_back(i);
  }
  for (index i : list) hide(i, true);
  return !list.empty();
}

// True for a list that is not empty, even if none of its popups was open.
bool popup_mgr::hide_all(const std::vector<index>& in_index_list) {
  for (index i : in_index_list) {
    if (i != index::NONE) hide(i, true);
  }
  return !in_index_list.empty();
}

// Destroys the popup without a fade and clears its entries. Those are cleared even when the popup
// object is already gone; the answer is then false, which popup::hide_internal takes as the sign
// to destroy its own object.
bool popup_mgr::remove_item(index in_index) {
  if (in_index == index::NONE || !items_) return false;
  bool destroyed = false;
  if (popup* p = get_item(in_index)) {
    p->game_obj().destroy();
    destroyed = true;
  }
  items_->remove(in_index);
  erase_index(showing_index_list_, in_index);
  if (auto* esc = esc_input_checker::instance())
    esc->remove_item(esc_input_enum::type::POPUP, static_cast<int>(in_index));
  // Just real popups enter showing_index_list_, so removing another kind cannot change the
  // currency bar. The check needs the index erased first.
  if (is_real_popup(in_index)) check_show_goods();
  return destroyed;
}

bool popup_mgr::remove_item(const std::vector<index>& in_index_list) {
  for (index i : in_index_list) remove_item(i);
  return !in_index_list.empty();
}

bool popup_mgr::reset() {
  // A scene starts a while after it was loaded (a battle scene waits out its least loading time):
  // what the player opened here meanwhile, and the opens still pending, belong to this scene and
  // stay. What the last scene left is gone: its popups died with it, and its pending opens are
  // refused in onShow.
  remove_all_items();
  // remove_all_items walks items_ alone, so an index that is in the back-button order without a
  // live popup is dropped here.
  std::erase_if(showing_index_list_, [this](index in_index) { return !get_item(in_index); });
  return true;
}

// Removes just the entries whose popup no longer exists; open popups stay.
bool popup_mgr::remove_all_items() {
  if (!items_ || items_->count() == 0) return false;
  // Collected first, since remove_item changes the container being walked.
  std::vector<index> dead;
  for (index i : items_->index_list()) {
    if (!get_item(i)) dead.push_back(i);
  }
  for (index i : dead) remove_item(i);
  return !dead.empty();
}

std::uint64_t popup_mgr::scene_load() {
  const engine::app* a = engine::app::current();
  // Without an app the count is 0, both when a request is made and when onShow compares it.
  return a ? a->scene_loads() : 0;
}

bool popup_mgr::is_openable(index in_index) const {
  auto row = util_popup_info_ ? util_popup_info_->get_item(in_index) : nullptr;
  // The path must be built exactly as in onShow, or a popup could pass here and then fail to load.
  return row && engine::templates::contains("prefab/popup/" + row->path() + "/" + row->filename());
}

// Null for an index that was not opened and also for an entry whose popup has been destroyed, so
// callers need one test for both.
popup* popup_mgr::get_item(index in_type) const {
  if (in_type == index::NONE || !items_) return nullptr;
  const auto* r = items_->find(in_type);
  return r ? r->get() : nullptr;
}

// Still true while the popup fades out, unlike is_show_anything, which skips popups in the HIDING
// state.
bool popup_mgr::is_show(index in_type) const { return get_item(in_type) != nullptr; }

bool popup_mgr::is_show_anything() const {
  if (!items_) return false;
  for (index i : items_->index_list()) {
    if (!is_real_popup(i)) continue;
    popup* p = get_item(i);
    if (p && p->state() != popup_enum::state::HIDING) return true;
  }
  return false;
}

// Walks the back-button order, not items_: a real popup that the back key may not close counts in
// is_show_anything but not here.
bool popup_mgr::is_show_anything_except(index in_except_index) const {
  for (index i : showing_index_list_) {
    if (i == in_except_index || !is_real_popup(i)) continue;
    popup* p = get_item(i);
    if (p && p->state() != popup_enum::state::HIDING) return true;
  }
  return false;
}

// Looks at the back-button order alone, without the state: a popup that is fading out still
// counts, and one kept out of that order does not.
bool popup_mgr::is_layer_show(layer in_layer) const {
  if (!util_popup_info_) return false;
  for (index i : showing_index_list_) {
    if (util_popup_info_->get_layer(i) == in_layer) return true;
  }
  return false;
}

popup_mgr::index popup_mgr::last_showing_index() const {
  // The newest index is at the back, as add_showing_index_list appends and move_to_top appends
  // again.
  return showing_index_list_.empty() ? index::NONE : showing_index_list_.back();
}

bool popup_mgr::is_real_popup(index in_index) const {
  return util_popup_info_ && util_popup_info_->is_real_popup(in_index);
}

bool popup_mgr::is_hide_enable_when_click(index in_index) const {
  popup* p = get_item(in_index);
  return p && p->hide_when_click_dark_layer();
}

bool popup_mgr::is_hide_using_back_btn(index in_index) const {
  popup* p = get_item(in_index);
  return p && p->is_hide_using_back_btn();
}

bool popup_mgr::is_loading_item(index in_index) const { return contains(loading_index_list_, in_index); }

bool popup_mgr::add_loading_item(index in_index) {
  // Refusing a duplicate keeps one mark per popup, so a single removal clears it.
  if (in_index == index::NONE || is_loading_item(in_index)) return false;
  loading_index_list_.push_back(in_index);
  return true;
}

bool popup_mgr::remove_loading_item(index in_index) {
  if (in_index == index::NONE) return false;
  return erase_index(loading_index_list_, in_index);
}

bool popup_mgr::show_loading_indicator() const { return loading_mgr::instance().show_indicator(); }

bool popup_mgr::hide_loading_indicator() const { return loading_mgr::instance().hide_indicator(); }

// The list and the back-key checker are changed together, so a refused index reaches neither.
bool popup_mgr::add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) {
  if (!is_enable_add_showing_index_list(in_index, in_is_hide_using_back_btn)) return false;
  showing_index_list_.push_back(in_index);
  if (auto* esc = esc_input_checker::instance()) esc->add_item(esc_input_enum::type::POPUP, static_cast<int>(in_index));
  return true;
}

// The popup itself, its registry row and the list must all agree. A popup that answers false to
// is_hide_using_back_btn stays out, even if its row would let it in.
bool popup_mgr::is_enable_add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) const {
  if (!in_is_hide_using_back_btn || in_index == index::NONE || !util_popup_info_) return false;
  auto row = util_popup_info_->get_item(in_index);
  if (!row || !row->is_real_popup() || !row->is_showing_index_list_add_enable()) return false;
  return !contains(showing_index_list_, in_index);
}

bool popup_mgr::remove_showing_index_list(index in_index) {
  const bool removed = erase_index(showing_index_list_, in_index);
  if (auto* esc = esc_input_checker::instance())
    esc->remove_item(esc_input_enum::type::POPUP, static_cast<int>(in_index));
  return removed;
}

bool popup_mgr::move_to_top(index in_type) {
  popup* p = get_item(in_type);
  if (!p) return false;
  p->transform().set_as_last_sibling();
  // Removal has to come first, since adding refuses an index that is already listed. With A, B, C
  // open, moving A gives B, C, A. The sibling move above brings the popup to the front of its own
  // layer only.
  remove_showing_index_list(in_type);
  add_showing_index_list(in_type, p->is_hide_using_back_btn());
  return true;
}

bool popup_mgr::refresh_layer() {
  bool all = true;
  // Relies on the layer values running without a gap from RESULT to NOTICE; a layer outside that
  // range would not be looked up.
  for (int i = static_cast<int>(layer::RESULT); i <= static_cast<int>(layer::NOTICE); ++i) {
    const auto l = static_cast<layer>(i);
    // The call stands left of the && so that it runs for each layer, even after an earlier one was
    // not found.
    all = refresh_layer_internal(l, popup_enum::layer_tag(l)) && all;
  }
  return all;
}

bool popup_mgr::refresh_layer_internal(layer in_layer, const std::string& in_tag) {
  if (in_tag.empty() || !layer_items_) return false;
  // A root that still exists is kept. One that died with its scene fails the second test and is
  // searched for again by tag.
  if (const auto* held = layer_items_->find(in_layer); held && *held) return true;
  auto* a = engine::app::current();
  engine::game_object* obj = a ? a->find_with_tag(in_tag) : nullptr;
  if (!obj) return false;
  layer_items_->add(in_layer, engine::ref<engine::game_object>(obj));
  return true;
}

engine::game_object* popup_mgr::get_layer(layer in_layer) const {
  if (!layer_items_) return nullptr;
  const auto* r = layer_items_->find(in_layer);
  return r ? r->get() : nullptr;
}

engine::game_object* popup_mgr::get_layer(index in_type) const {
  // Without a registry the ordinary POPUP layer is used.
  return get_layer(util_popup_info_ ? util_popup_info_->get_layer(in_type) : layer::POPUP);
}

// A running tutorial or a listed popup on the full-screen layer hides the bar outright. Otherwise
// the newest listed popup decides alone: if A forbids the bar and B, opened later, allows it, the
// bar may show. With no popup listed it may show too.
bool popup_mgr::is_goods_show_enable() const {
  if (ns_tutorial::tutorial_gate::get().is_playing_any()) return false;
  if (is_layer_show(layer::POPUP_FULL)) return false;
  const index last = last_showing_index();
  if (last != index::NONE) return is_goods_show_enable_item(last);
  return true;
}

bool popup_mgr::check_show_goods() const {
  const bool visible = is_goods_show_enable();
  // Sent on each call, even when the answer is the same as before.
  game_event_mgr::instance().dispatch_goods_visible(visible, true);
  return visible;
}

bool popup_mgr::is_goods_show_enable_item(index in_index) const {
  if (!util_popup_info_) return false;
  auto row = util_popup_info_->get_item(in_index);
  return row && row->is_real_popup() && row->is_goods_show_enable();
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) {
  // Plain message: no callbacks, closable by the back key, no close button.
  return show_common_popup(in_str_title, in_str_desc, nullptr, nullptr, nullptr, nullptr, true, false);
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                  const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                                  const logic::enums::callback_with_obj& in_callback_cancel,
                                  const obj_list& in_cancel_obj, bool in_is_hide_using_back_btn,
                                  bool in_is_use_close_btn) {
  // An empty description is refused, while an empty title is passed on.
  if (in_str_desc.empty()) return false;
  // The popup's set_info reads its list by position. This one ends with the back-key and
  // close-button flags, whereas show_confirm passes the confirm text before the back-key flag and
  // has no close-button flag.
  return show_using_params(index::COMMON_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                           in_callback_cancel, in_cancel_obj, in_is_hide_using_back_btn, in_is_use_close_btn);
}

namespace {

// The plain and the scrolling confirm popups take the same parameter list.
bool show_confirm(popup_mgr& in_mgr, popup_enum::index in_index, const std::string& in_str_title,
                  const std::string& in_str_desc, const logic::enums::callback_with_obj& in_callback_ok,
                  const obj_list& in_ok_obj, const logic::enums::callback_with_obj& in_callback_cancel,
                  const obj_list& in_cancel_obj, const std::string& in_str_confirm, bool in_is_hide_using_back_btn) {
  // Guards both confirm popups: without a description no request reaches the timer.
  if (in_str_desc.empty()) return false;
  return in_mgr.show_using_params(in_index, in_str_title, in_str_desc, in_callback_ok, in_ok_obj, in_callback_cancel,
                                  in_cancel_obj, in_str_confirm, in_is_hide_using_back_btn);
}

}  // namespace

bool popup_mgr::show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                          const logic::enums::callback_with_obj& in_callback_ok,
                                          const obj_list& in_ok_obj,
                                          const logic::enums::callback_with_obj& in_callback_cancel,
                                          const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                          bool in_is_hide_using_back_btn) {
  // Differs from the scrolling form in the index alone, so a parameter added to show_confirm has
  // to be understood by both popups.
  return show_confirm(*this, index::COMMON_CONFIRM_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                      in_callback_cancel, in_cancel_obj, in_str_confirm, in_is_hide_using_back_btn);
}

bool popup_mgr::show_common_confirm_scroll_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                                 const logic::enums::callback_with_obj& in_callback_ok,
                                                 const obj_list& in_ok_obj,
                                                 const logic::enums::callback_with_obj& in_callback_cancel,
                                                 const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                                 bool in_is_hide_using_back_btn) {
  return show_confirm(*this, index::COMMON_CONFIRM_SCROLL_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                      in_callback_cancel, in_cancel_obj, in_str_confirm, in_is_hide_using_back_btn);
}

}  // namespace ns_popup
