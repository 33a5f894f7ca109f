#include "editor/create_controls.h"

#include <gtest/gtest.h>
#include <set>

namespace {

bool overlap(const ClickZone& a, const ClickZone& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// A press takes at most one fixed control, which lets the table's order be
// the drawing order of the pictures.
TEST(CreateControls, FixedZonesNeverOverlap) {
    for (const CreateControl& a : createControls)
        for (const CreateControl& b : createControls) {
            if (&a == &b || a.area != Area::Fixed || b.area != Area::Fixed) continue;
            EXPECT_FALSE(overlap(a.zone, b.zone))
                << static_cast<int>(a.action) << " and " << static_cast<int>(b.action);
        }
}

TEST(CreateControls, EachActionHasOneRule) {
    std::set<CreateAction> seen;
    for (const CreateControl& c : createControls)
        EXPECT_TRUE(seen.insert(c.action).second) << static_cast<int>(c.action);
}

} // namespace
