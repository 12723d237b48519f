// part_base<Key>: the tabs and pages of one tabbed screen, registered under the screen's page key
// (its own enum of pages, or an int), and the switch between them. Owned by the screen, which
// disposes it when it is disposed itself. Only the current page is visible.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "src/framework/widget/part_interface.h"
#include "src/framework/widget/tab_abstract.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"

// Keeps two keyed maps, tabs and pages, and moves the visible page from one key to another. A
// screen first registers with add_tab and add_part, then calls set_type, which reads both maps
// through get_tab and get_part. Those two lookups give null for an unknown key, a destroyed object
// or a disposed map, so the methods built on them answer false or empty instead of failing. Tab
// taps don't switch pages here: they run the screen's action, which has to call set_type itself.
template <class Key>
class part_base : public disposable_interface {
 public:
  static constexpr const char* TAG = "part_base";

  part_base() : tab_items_(std::make_unique<tab_map>()), part_items_(std::make_unique<part_map>()) {}

  // Finds the tab by name under in_transform. A null transform, an empty name or an empty action
  // skips the search and ends in the same logged failure as a tab that isn't found.
  bool add_tab(Key in_type, engine::transform* in_transform, const std::string& in_obj_name,
               const std::function<void()>& in_action, const std::string& in_str) {
    tab_abstract* tab = (tab_items_ && in_transform && in_action && !in_obj_name.empty())
                            ? util_mgr::instance().find_obj<tab_abstract>(in_transform, in_obj_name)
                            : nullptr;
    if (!tab) {
      log_mgr::instance().log_error(TAG, "add tab error : " + in_obj_name);
      return false;
    }
    // Must come before the calls below: init fetches the button, and without it set_interactable
    // and add_click_listener do nothing. If the tab has already awoken, this second init returns
    // at once.
    tab->init();
    tab->set_interactable(true);
    tab->set_text(in_str);
    tab->add_click_listener(in_action);
    tab_items_->add(in_type, engine::ref<tab_abstract>(tab));
    return true;
  }

  // A tab whose tap calls in_owner->onClickTab(in_type) while the owner lives.
  template <class Owner>
  bool add_owner_tab(Owner* in_owner, Key in_type, engine::transform* in_transform, const std::string& in_obj_name,
                     const std::string& in_str) {
    // The lambda keeps this reference by value and tests it at each tap, so a tap after the owner
    // is destroyed does nothing.
    engine::ref<Owner> self(in_owner);
    return add_tab(
        in_type, in_transform, in_obj_name,
        [self, in_type] {
          if (self) self->onClickTab(in_type);
        },
        in_str);
  }

  bool add_part(Key in_type, engine::transform* in_transform, const std::string& in_obj_name) {
    engine::game_object* obj = (part_items_ && in_transform && !in_obj_name.empty())
                                   ? util_mgr::instance().find_game_obj(in_transform, in_obj_name)
                                   : nullptr;
    part_interface* part = obj ? obj->get_component<part_interface>() : nullptr;
    if (!part) {
      log_mgr::instance().log_error(TAG, "add part error : " + in_obj_name);
      return false;
    }
    // Pages start hidden, so nothing shows until set_type picks one. The object is hidden
    // directly, without going through the page's own set_visible.
    util_mgr::instance().set_visible_obj(obj, false);
    part_items_->add(in_type, part_entry{part, engine::ref<engine::game_object>(obj)});
    return true;
  }

  // Switches from current_type_ to in_type. The result tells whether the new key has a live page;
  // the tabs and current_type_ change even when it has none.
  bool set_type(Key in_type, bool in_is_reset_did_refresh) {
    // The old side is undone before the new side is set, which lets the current key be selected
    // again: its page is hidden, then shown. In the reverse order it would end up hidden.
    if (tab_abstract* tab = get_tab(current_type_)) tab->set_interactable(true);
    if (part_interface* part = get_part(current_type_)) part->set_visible(false);
    if (tab_abstract* tab = get_tab(in_type)) tab->set_interactable(false);
    part_interface* next = get_part(in_type);
    if (next) next->set_visible(true);
    current_type_ = in_type;
    if (!next) return false;
    if (in_is_reset_did_refresh) next->reset_did_refresh();
    return true;
  }

  bool set_tab_interactable(Key in_type, bool in_value) {
    tab_abstract* tab = get_tab(in_type);
    if (!tab) return false;
    tab->set_interactable(in_value);
    return true;
  }
  // Changes this one page and leaves current_type_ alone, so current_part may then be a hidden
  // page.
  bool set_part_visible(Key in_type, bool in_value) {
    part_interface* part = get_part(in_type);
    return part && part->set_visible(in_value);
  }
  bool set_tab_visible(Key in_type, bool in_value) {
    tab_abstract* tab = get_tab(in_type);
    return tab && util_mgr::instance().set_visible_obj(tab, in_value);
  }

  tab_abstract* get_tab(Key in_type) const {
    if (!tab_items_) return nullptr;
    const engine::ref<tab_abstract>* t = tab_items_->find(in_type);
    return t ? t->get() : nullptr;
  }
  part_interface* get_part(Key in_type) const {
    if (!part_items_) return nullptr;
    const part_entry* e = part_items_->find(in_type);
    // The page pointer is raw, so the reference to its object decides whether it may still be
    // used.
    return (e && e->obj) ? e->part : nullptr;
  }

  bool refresh_part(Key in_type, const obj_list& in_obj_list) {
    part_interface* part = get_part(in_type);
    return part && part->refresh(in_obj_list);
  }
  // Packs the arguments into an obj_list, so a page has just one refresh to implement.
  template <class... Ts>
  bool refresh_part_using_params(Key in_type, Ts&&... in_obj_arr) {
    return refresh_part(in_type, util_mgr::instance().make_obj_list(std::forward<Ts>(in_obj_arr)...));
  }
  bool refresh_current_part(const obj_list& in_obj_list) { return refresh_part(current_type_, in_obj_list); }
  template <class... Ts>
  bool refresh_current_part_using_params(Ts&&... in_obj_arr) {
    return refresh_part_using_params(current_type_, std::forward<Ts>(in_obj_arr)...);
  }

  std::string str_tab(Key in_type) const {
    tab_abstract* tab = get_tab(in_type);
    return tab ? tab->text() : "";
  }

  Key current_type() const { return current_type_; }
  part_interface* current_part() const { return get_part(current_type_); }
  int part_count() const { return part_items_ ? part_items_->count() : 0; }

  // Drops the tabs, then disposes every page in registration order.
  void dispose() override {
    tab_items_.reset();
    dispose_part_items();
  }
  // Returns true when there were pages to dispose. The map is dropped in either case, so a second
  // call returns false and add_part fails from then on.
  bool dispose_part_items() {
    if (!part_items_ || part_items_->count() == 0) {
      part_items_.reset();
      return false;
    }
    // The map has to stay in place during the loop, because get_part reads it. Pages whose object
    // is already destroyed are skipped.
    for (const Key& k : part_items_->index_list()) {
      if (part_interface* part = get_part(k)) part->dispose();
    }
    part_items_.reset();
    return true;
  }

 private:
  struct part_entry {
    part_interface* part = nullptr;
    engine::ref<engine::game_object> obj;  // the part's object: a destroyed page reads as absent
  };
  using tab_map = data_struct<Key, engine::ref<tab_abstract>>;
  using part_map = data_struct<Key, part_entry>;

  std::unique_ptr<tab_map> tab_items_;
  std::unique_ptr<part_map> part_items_;
  // Starts as the zero value of Key, so the first set_type treats that key as the page being left.
  Key current_type_{};
};
