// The "empty value" of a type, answered by lookups that find nothing: null for handles and
// shared records, 0 for numbers, false for flags, zero for decimals, "" for texts.
#pragma once

#include <memory>
#include <type_traits>

template <class T>
struct empty_value_traits {
  static T value() { return T{}; }
  static bool is_null(const T&) { return false; }
};

template <class T>
struct empty_value_traits<std::shared_ptr<T>> {
  static std::shared_ptr<T> value() { return nullptr; }
  static bool is_null(const std::shared_ptr<T>& v) { return v == nullptr; }
};

template <class T>
struct empty_value_traits<T*> {
  static T* value() { return nullptr; }
  static bool is_null(T* v) { return v == nullptr; }
};

template <class T>
T empty_value() {
  return empty_value_traits<T>::value();
}

// True for a value a table refuses to store (a null reference).
template <class T>
bool is_null_value(const T& v) {
  return empty_value_traits<T>::is_null(v);
}
