#pragma once
// A dictionary kept as an ordered list of pairs (the stored form) with two
// look-up maps beside it. Setting an existing key replaces its value in
// place; a new key goes to the end; removing shifts the later pairs down.
// OnAfterDeserialize rebuilds the maps from the list after loading; a key
// repeated in the loaded list is skipped and sets keyCollision.
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace TovmarGame::Utilities::CustomSerializable {

template <class TKey, class TValue>
class GenericDictionary {
 public:
  struct KeyValuePair {
    TKey key{};
    TValue value{};
    bool operator==(const KeyValuePair&) const = default;
  };

  std::vector<KeyValuePair> list;  // the stored form
  bool keyCollision = false;

  bool IsReadOnly() const { return false; }
  size_t Count() const { return _dict.size(); }

  // Reading a missing key fails with std::out_of_range.
  const TValue& Get(const TKey& key) const { return _dict.at(key); }
  void Set(const TKey& key, const TValue& value) {
    auto it = _indexByKey.find(key);
    if (it != _indexByKey.end()) {
      list[it->second].value = value;
      _dict[key] = value;
      return;
    }
    _indexByKey.emplace(key, list.size());
    _dict.emplace(key, value);
    list.push_back({key, value});
  }

  // Adding a key that is present fails with std::invalid_argument.
  void Add(const TKey& key, const TValue& value) {
    if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added.");
    Set(key, value);
  }
  void Add(const KeyValuePair& pair) { Add(pair.key, pair.value); }

  bool ContainsKey(const TKey& key) const { return _dict.count(key) > 0; }
  bool Contains(const KeyValuePair& pair) const {
    auto it = _dict.find(pair.key);
    return it != _dict.end() && it->second == pair.value;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = _dict.find(key);
    if (it == _dict.end()) return false;
    value = it->second;
    return true;
  }

  bool Remove(const TKey& key) {
    auto it = _indexByKey.find(key);
    if (it == _indexByKey.end()) return false;
    const size_t index = it->second;
    _indexByKey.erase(it);
    _dict.erase(key);
    list.erase(list.begin() + static_cast<long>(index));
    for (auto& entry : _indexByKey)
      if (entry.second > index) --entry.second;
    return true;
  }
  bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.key); }

  void Clear() {
    list.clear();
    _indexByKey.clear();
    _dict.clear();
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const KeyValuePair& p : list) keys.push_back(p.key);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const KeyValuePair& p : list) values.push_back(p.value);
    return values;
  }

  void CopyTo(std::vector<KeyValuePair>* array, int arrayIndex) const {
    if (!array) throw std::invalid_argument("The array cannot be null.");
    if (arrayIndex < 0) throw std::out_of_range("The starting array index cannot be negative.");
    if (array->size() < static_cast<size_t>(arrayIndex) + Count())
      throw std::invalid_argument("The destination array has fewer elements than the collection.");
    std::copy(list.begin(), list.end(), array->begin() + arrayIndex);
  }

  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  void OnAfterDeserialize() {
    _indexByKey.clear();
    _dict.clear();
    keyCollision = false;
    for (size_t i = 0; i < list.size(); ++i) {
      if (_dict.count(list[i].key)) {
        keyCollision = true;
        continue;
      }
      _indexByKey.emplace(list[i].key, i);
      _dict.emplace(list[i].key, list[i].value);
    }
  }

 private:
  std::unordered_map<TKey, size_t> _indexByKey;
  std::unordered_map<TKey, TValue> _dict;
};

}  // namespace TovmarGame::Utilities::CustomSerializable
