// The result cache of the IAPWS-95 and NBS/NRC-84 libraries.
#pragma once

#include <cstddef>
#include <map>
#include <utility>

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
    if (entries_.size() > Limit) spare_ = std::exchange(entries_, {});
    if (spare_.empty()) {
      entries_.emplace(key, value);
      return;
    }
    auto node = spare_.extract(spare_.begin());
    node.key() = key;
    node.mapped() = value;
    entries_.insert(std::move(node));
  }

 private:
  std::map<Key, Value> entries_;
  /// The nodes that were emptied out, to be filled again. A heap may hand so much freed memory back
  /// to the system, and fetching it anew can cost as much as computing the values.
  std::map<Key, Value> spare_;
};

}  // namespace kvt
