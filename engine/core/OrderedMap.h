/*
 * A map kept as a plain vector of pairs in insertion order. Lookups scan it from the front and
 * compare keys with ==, so keys need no hash or ordering, but the cost grows with the size.
 * Returned references, pointers and iterators point into the vector, so adding or removing items
 * can invalidate them.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps insertion order (authored data and saved records rely on stable order).
template <class K, class V> class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // A missing key is appended with a default value, so even a read through [] can grow the map;
    // TryGet looks without adding.
    V& operator[](const K& key) {
        if (auto it = find(key); it != end()) {
            return it->second;
        }
        _items.emplace_back(key, V{});
        return _items.back().second;
    }
    // Adds only when the key is new; returns whether it was added.
    bool TryAdd(const K& key, V value) {
        // For a duplicate the stored value stays and the passed one is discarded.
        if (Contains(key)) {
            return false;
        }
        _items.emplace_back(key, std::move(value));
        return true;
    }
    bool Contains(const K& key) const { return find(key) != end(); }
    bool Remove(const K& key) {
        auto it = find(key);
        if (it == end()) {
            return false;
        }
        // Later items shift down by one, which keeps their order.
        _items.erase(it);
        return true;
    }
    V* TryGet(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* TryGet(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // The first match wins: if Append stored a key twice, the later pair is seen only by
    // iterating.
    iterator find(const K& key) {
        return std::find_if(_items.begin(), _items.end(), [&](const value_type& p) { return p.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_items.begin(), _items.end(), [&](const value_type& p) { return p.first == key; });
    }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    // Appends without the duplicate check (readers that restore stored order).
    void Append(K key, V value) { _items.emplace_back(std::move(key), std::move(value)); }

    // Order counts, so the same pairs added in a different order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._items == b._items; }

private:
    std::vector<value_type> _items;
};

} // namespace engine
