// A cache bounded by the bytes its values hold: the least recently used entries go first
// once the total passes the capacity. Used for the renderer's rasters.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>

namespace latchkey {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

  // The cached value, now the most recently used; null when absent.
  const Value* find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores the value as the most recently used. The newest entry stays even when it alone
  // is larger than the capacity, so the frame that needs it can still draw it.
  const Value& insert(const Key& key, Value value, std::size_t bytes) {
    erase(key);
    order_.push_front({key, std::move(value), bytes});
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    while (bytes_ > capacity_ && order_.size() > 1) {
      bytes_ -= order_.back().bytes;
      index_.erase(order_.back().key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }

  bool contains(const Key& key) const { return index_.count(key) != 0; }

  // Removes every entry for which drop(key, value) holds.
  template <class Predicate>
  void eraseIf(Predicate drop) {
    for (auto it = order_.begin(); it != order_.end();) {
      if (drop(it->key, it->value)) {
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = order_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return order_.size(); }

 private:
  struct Entry {
    Key key;
    Value value;
    std::size_t bytes;
  };
  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace latchkey
