// The result cache of the IAPWS-95 and NBS/NRC-84 libraries.
#pragma once

#include <cstddef>
#include <map>

namespace kvt {

/// An ordered map that is emptied whole when it has grown past Limit entries, so that it never
/// holds more than Limit + 1. Keys match exactly and must not hold a NaN, which has no order.
template <class Key, class Value, std::size_t Limit>
class bounded_cache {
 public:
  /// The stored value, good until the next insertion, or null.
  const Value* find(const Key& key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
  }

  /// A key that is present keeps its value.
  void insert(const Key& key, const Value& value) {
    if (entries_.size() > Limit) entries_.clear();
    entries_.emplace(key, value);
  }

 private:
  std::map<Key, Value> entries_;
};

}  // namespace kvt
