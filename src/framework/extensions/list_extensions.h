#pragma once
// Random picks, shuffles and extremes over lists. Random draws come from the
// engine's one random source, so a seeded run repeats them. Empty inputs
// fail with std::out_of_range.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/random.h"

namespace TovmarGame::Utilities::Extensions {

class ListExtensions {
 public:
  template <class T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot get a random element from an empty list");
    return list[RandomIndex(list.size())];
  }

  // A random element not in excludedElements. Every element excluded is
  // the same failure as an empty list: there is nothing to give.
  template <class T, class Excluded>
  static T RandomElement(const std::vector<T>& list, const Excluded& excludedElements) {
    if (list.empty()) throw std::out_of_range("Cannot get a random element from an empty list");
    std::vector<T> allowed = CollectAllowedElements(list, excludedElements);
    if (allowed.empty()) throw std::out_of_range("Cannot get a random element from an empty list");
    return allowed[RandomIndex(allowed.size())];
  }

  template <class T, class Excluded>
  static std::vector<T> CollectAllowedElements(const std::vector<T>& list, const Excluded& excludedElements) {
    if (list.empty()) throw std::out_of_range("Cannot collect from an empty list");
    std::vector<T> allowed;
    for (const T& e : list)
      if (std::find(std::begin(excludedElements), std::end(excludedElements), e) == std::end(excludedElements))
        allowed.push_back(e);
    return allowed;
  }

  template <class T>
  static T RemoveRandomElement(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random element from an empty list");
    const size_t i = RandomIndex(list.size());
    T e = std::move(list[i]);
    list.erase(list.begin() + static_cast<long>(i));
    return e;
  }

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
      const int j = Platform::Random::Range(i, n);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  // The element with the smallest (largest) key; the earlier one on ties.
  template <class Range, class Evaluate>
  static auto MinElement(const Range& en, Evaluate evaluate) {
    return Extreme(en, evaluate, [](const auto& a, const auto& b) { return a < b; });
  }
  template <class Range, class Evaluate>
  static auto MaxElement(const Range& en, Evaluate evaluate) {
    return Extreme(en, evaluate, [](const auto& a, const auto& b) { return b < a; });
  }

 private:
  static size_t RandomIndex(size_t count) {
    return static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(count)));
  }

  template <class Range, class Evaluate, class Better>
  static auto Extreme(const Range& en, Evaluate evaluate, Better better) {
    auto it = std::begin(en);
    if (it == std::end(en)) throw std::out_of_range("Sequence contains no elements");
    auto best = *it;
    auto bestKey = evaluate(best);
    for (++it; it != std::end(en); ++it) {
      auto key = evaluate(*it);
      if (better(key, bestKey)) {
        best = *it;
        bestKey = key;
      }
    }
    return best;
  }
};

}  // namespace TovmarGame::Utilities::Extensions
