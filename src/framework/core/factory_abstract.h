// ns_factory::factory_abstract<Item>: base of the object factories (buffs, bullets, effects,
// particles, skill objects, sub-equipment). It loads an object template by path, at once or over
// later frames, and a derived factory makes the object in onLoadComplete and hands it to the
// completion callback through dispatch_complete.
//
// Paths of asynchronous loads under way are listed so the same template is not requested twice.
// A load that finds nothing clears its path again (onLoadFailed), so a later make can retry;
// a factory destroyed before its load finishes is simply not called back.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/factory_loader.h"
#include "src/framework/core/log_mgr.h"

namespace ns_factory {

template <class Item>
class factory_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "factory.factory_abstract";

  using complete_callback = std::function<void(Item in_item)>;
  using template_ptr = std::shared_ptr<const engine::object_template>;

  explicit factory_abstract(complete_callback in_complete_callback) {
    if (!in_complete_callback) {
      log_mgr::instance().log_error("factory_abstract", "complete callback is null");
      return;
    }
    complete_callback_ = std::move(in_complete_callback);
    loading_path_items_ = std::make_unique<std::vector<std::string>>();
  }
  ~factory_abstract() override = default;
  factory_abstract(const factory_abstract&) = delete;
  factory_abstract& operator=(const factory_abstract&) = delete;

  // Drops the callback: later deliveries answer false. The path list stays.
  void dispose() override { complete_callback_ = nullptr; }

  // The loaded template arrived; derived factories call this first, then make and deliver.
  virtual void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) {
    (void)in_item;
    (void)in_obj_list;
    remove_loading_path(in_path);
  }
  // An asynchronous load found nothing; the path is free to be requested again.
  virtual void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) {
    (void)in_obj_list;
    remove_loading_path(in_path);
  }

  bool make_internal(const std::string& in_path, const obj_list& in_obj_list, bool in_is_direct,
                     bool in_is_check_loading) {
    if (in_is_check_loading && is_loading(in_path)) return false;
    std::weak_ptr<bool> life = life_;
    factory_loader::complete_callback on_loaded = [this, life](const std::string& in_loaded_path,
                                                               const template_ptr& in_item, const obj_list& in_args) {
      if (life.expired()) return;
      if (in_item) {
        onLoadComplete(in_loaded_path, in_item, in_args);
      } else {
        onLoadFailed(in_loaded_path, in_args);
      }
    };
    if (in_is_direct) {
      if (in_path.empty()) return false;
      return factory_loader::load_direct(in_path, on_loaded, in_obj_list);
    }
    const bool listed = in_is_check_loading && add_loading_path(in_path);
    const bool started = factory_loader::load(in_path, on_loaded, in_obj_list);
    // Nothing will ever come back for a load that did not start: do not leave its path listed.
    if (!started && listed) remove_loading_path(in_path);
    return started;
  }

  bool dispatch_complete(Item in_item) {
    if (!in_item || !complete_callback_) return false;
    complete_callback_(in_item);
    return true;
  }

  bool add_loading_path(const std::string& in_path) {
    if (!loading_path_items_ || in_path.empty() || is_loading(in_path)) return false;
    loading_path_items_->push_back(in_path);
    return true;
  }
  bool is_loading(const std::string& in_path) const {
    if (!loading_path_items_ || in_path.empty()) return false;
    return std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path) != loading_path_items_->end();
  }
  bool remove_loading_path(const std::string& in_path) {
    if (!loading_path_items_ || in_path.empty()) return false;
    auto it = std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path);
    if (it == loading_path_items_->end()) return false;
    loading_path_items_->erase(it);
    return true;
  }

  bool has_complete_callback() const { return static_cast<bool>(complete_callback_); }

 private:
  complete_callback complete_callback_;
  std::unique_ptr<std::vector<std::string>> loading_path_items_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace ns_factory
