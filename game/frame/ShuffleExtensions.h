#pragma once
// The two shuffles the game uses. They differ in direction and in where the
// random numbers come from, and each keeps its own order of draws, so a seed
// replays the same deck.

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace stackora {

class IListExtensions {
public:
    // In place, with the engine's generator: element i swaps with one at a uniformly
    // random index from i to the end, for i from the first to the last but one.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Global().Range(i, count - 1)]);
    }
};

class RandomExtensions {
public:
    // In place, with `rng`: from the last element down to the second, element i swaps
    // with one at an index from 0 to i.
    template <class T>
    static void Shuffle(Random& rng, std::vector<T>& array) {
        for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) std::swap(array[i], array[rng.Range(0, i)]);
    }
};

}  // namespace stackora
