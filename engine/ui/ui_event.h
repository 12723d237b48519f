// A widget's listener list (a button's on_click, a toggle's on_value_changed ...). add answers
// an id for remove; invoke calls the listeners as the list stood when it began, so a listener
// may add or remove listeners (or destroy the widget) safely.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class ui_event {
 public:
  using listener = std::function<void(Args...)>;

  int add(listener fn) {
    if (!fn) return 0;
    const int id = next_id_++;
    entries_->push_back({id, std::make_shared<listener>(std::move(fn))});
    return id;
  }
  bool remove(int id) {
    for (auto it = entries_->begin(); it != entries_->end(); ++it) {
      if (it->id == id) {
        entries_->erase(it);
        return true;
      }
    }
    return false;
  }
  void remove_all_listeners() { entries_->clear(); }
  int listener_count() const { return static_cast<int>(entries_->size()); }

  void invoke(Args... args) const {
    // Copies keep the listeners alive even if this event's owner dies in a callback.
    const auto snapshot = *entries_;
    for (const auto& e : snapshot) (*e.fn)(args...);
  }

 private:
  struct entry {
    int id;
    std::shared_ptr<listener> fn;
  };
  std::shared_ptr<std::vector<entry>> entries_ = std::make_shared<std::vector<entry>>();
  int next_id_ = 1;
};

}  // namespace engine::ui
