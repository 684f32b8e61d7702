/*
 * Builds the dense key tables. hours folds slip hours 24..30 onto 0..6 by remainder. menuIds
 * numbers ids in the order their first item appears, ignoring repeats and ids outside
 * 0..kMaxMenuId.
 */
#include "key_map.h"

namespace lukana {

KeyMap KeyMap::hours() {
    KeyMap map;
    for (int h = 0; h < kHourKeys; ++h)
        map.keys_.push_back(h % kRankedHours);
    map.size_ = kRankedHours;
    return map;
}

KeyMap KeyMap::menuIds(const std::vector<MenuItem>& items) {
    KeyMap map;
    map.keys_.assign(kMaxMenuId + 1, -1);
    for (const MenuItem& item : items)
        if (item.id >= 0 && item.id <= kMaxMenuId && map.keys_[item.id] < 0)
            map.keys_[item.id] = map.size_++;
    return map;
}

} // namespace lukana
