// Orders listeners for routing: by ascending order (depth), smaller first.
#pragma once

#include "ui/UIEventListener.h"

struct UIOrderComparer {
    // 0 when equal, -1 when a is smaller, 1 otherwise.
    static int Compare(const UIEventListener& a, const UIEventListener& b) {
        if (a.order() == b.order()) return 0;
        return a.order() < b.order() ? -1 : 1;
    }
    bool operator()(const UIEventListener* a, const UIEventListener* b) const {
        return Compare(*a, *b) < 0;
    }
};
