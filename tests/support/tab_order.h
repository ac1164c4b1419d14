#pragma once

// The order Tab walks frmCalc in, for the GUI suites: the rows of the layout table that take
// the focus, in row order. The order itself is pinned once, in the core's layout test.

#include "window/frm_calc_layout.h"

#include <algorithm>
#include <vector>

namespace orvante::test {

inline std::vector<ControlId> TabOrder() {
    std::vector<ControlId> order;
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.kind != ControlKind::Label)
            order.push_back(row.id);
    }
    return order;
}

// Shift+Tab walks the same order backwards.
inline std::vector<ControlId> BackwardTabOrder() {
    std::vector<ControlId> order = TabOrder();
    std::reverse(order.begin(), order.end());
    return order;
}

} // namespace orvante::test
