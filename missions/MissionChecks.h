// Small pieces the missions' classes share: the data checks of their lists of references and
// taking one entry out of such a list.
#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MissionChecks {

// "field/i: names nothing" for every entry that does not resolve: a listed target that never
// exists can never be destroyed, so a list with one never runs empty.
template <class T>
void NoEmptyEntries(const std::string& field, const std::vector<engine::Ref<T>>& list,
                    std::vector<std::string>& problems) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].get())
            problems.push_back(field + "/" + std::to_string(i) +
                               ": names nothing; every entry must be an object of the mission");
}

// Takes the first entry that refers to `entry` out of the list; false when there is none.
template <class T>
bool RemoveFirst(std::vector<engine::Ref<T>>& list, const T& entry) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const engine::Ref<T>& r) { return r.get() == &entry; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace MissionChecks
