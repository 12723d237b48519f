// ns_custom::event<R(Args...)>: the multicast event of every manager and of the event hub.
//
//   ns_custom::event<void(int)> event_hp_change;
//   event_hp_change.add(this, &hud::onHpChange);     // in add_event
//   event_hp_change.remove(this, &hud::onHpChange);  // in remove_event
//   event_hp_change.raise(42);                        // false when nobody listens
//
// A handler is an (object, operation) pair. Adding appends (the same pair twice is called twice);
// removing drops the most recently added equal pair. A raise walks the list as it stood when the
// raise began: handlers added or removed meanwhile count from the next raise on. The list is
// replaced as a whole on every change, so a raise never allocates. Results of handlers are
// ignored. Main thread only.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ns_custom {

template <class Signature>
class event;

template <class R, class... Args>
class event<R(Args...)> {
 public:
  // A member operation of a listener object (the operation may be declared in a base class).
  template <class T, class U>
    requires std::is_base_of_v<U, T>
  void add(T* in_obj, R (U::*in_op)(Args...)) {
    if (!in_obj || !in_op) return;
    U* target = in_obj;
    append(make_key(target, in_op), [target, in_op](Args... a) { (target->*in_op)(std::forward<Args>(a)...); });
  }
  template <class T, class U>
    requires std::is_base_of_v<U, T>
  bool remove(T* in_obj, R (U::*in_op)(Args...)) {
    if (!in_obj || !in_op) return false;
    U* target = in_obj;
    return erase_last(make_key(target, in_op));
  }

  // A free function (no object).
  void add(R (*in_fn)(Args...)) {
    if (!in_fn) return;
    append(make_key(static_cast<const void*>(nullptr), in_fn), [in_fn](Args... a) { in_fn(std::forward<Args>(a)...); });
  }
  bool remove(R (*in_fn)(Args...)) {
    if (!in_fn) return false;
    return erase_last(make_key(static_cast<const void*>(nullptr), in_fn));
  }

  // Calls every handler in subscription order; false (nobody called) when the list is empty.
  bool raise(Args... in_args) const {
    const std::shared_ptr<const list_type> snapshot = handlers_;
    if (!snapshot || snapshot->empty()) return false;
    for (const entry& e : *snapshot) e.call(in_args...);
    return true;
  }

  bool empty() const { return !handlers_ || handlers_->empty(); }
  int count() const { return handlers_ ? static_cast<int>(handlers_->size()) : 0; }
  void clear() { handlers_.reset(); }

 private:
  // Identity of a handler: the object, the operation's bytes and the operation's type.
  struct key {
    const void* obj = nullptr;
    const std::type_info* op_type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> op{};
    bool operator==(const key& o) const { return obj == o.obj && *op_type == *o.op_type && op == o.op; }
  };
  struct entry {
    key id;
    std::function<void(Args...)> call;
  };
  using list_type = std::vector<entry>;

  template <class O, class Op>
  static key make_key(O in_obj, Op in_op) {
    static_assert(sizeof(Op) <= sizeof(key::op), "operation pointer too large for a handler key");
    key k;
    k.obj = static_cast<const void*>(in_obj);
    k.op_type = &typeid(Op);
    std::memcpy(k.op.data(), &in_op, sizeof(Op));
    return k;
  }

  void append(key k, std::function<void(Args...)> fn) {
    auto next = handlers_ ? std::make_shared<list_type>(*handlers_) : std::make_shared<list_type>();
    next->push_back(entry{k, std::move(fn)});
    handlers_ = std::move(next);
  }

  bool erase_last(const key& k) {
    if (!handlers_) return false;
    for (std::size_t i = handlers_->size(); i-- > 0;) {
      if (!((*handlers_)[i].id == k)) continue;
      auto next = std::make_shared<list_type>(*handlers_);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      handlers_ = std::move(next);
      return true;
    }
    return false;
  }

  std::shared_ptr<const list_type> handlers_;
};

}  // namespace ns_custom
