// Clipping the land's rings to a view: the area inside the box is kept.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/ring_clip.h"

namespace {

using map::GridBox;
using map::GridPoint;

double Area(const std::vector<GridPoint>& ring) {
    double twice = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const GridPoint& a = ring[k];
        const GridPoint& b = ring[(k + 1) % ring.size()];
        twice += a.east * b.north - b.east * a.north;
    }
    return std::abs(twice) / 2;
}

TEST(ClipRing, KeepsTheAreaInsideTheBox) {
    const GridBox box{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<GridPoint> ring;
        double area_inside;
    };
    const Case cases[] = {
        {"inside", {{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}}, 9},
        {"outside", {{11, 11}, {14, 11}, {14, 14}, {11, 11}}, 0},
        {"around the box", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}, {-5, -5}}, 100},
        {"across the east edge", {{8, 2}, {12, 2}, {12, 6}, {8, 6}, {8, 2}}, 8},
        {"across a corner", {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}}, 4},
        // An arch whose two legs leave through the south edge: the piece
        // between them runs along the edge and adds no area.
        {"an arch through the south edge",
         {{2, -3}, {3, -3}, {3, 5}, {6, 5}, {6, -3}, {7, -3}, {7, 6}, {2, 6}, {2, -3}},
         5 + 5 + 5},
        // A diamond that cuts a triangle of legs 3 off each corner.
        {"a diamond", {{-2, 5}, {5, -2}, {12, 5}, {5, 12}, {-2, 5}}, 100 - 4 * 4.5},
    };
    std::vector<GridPoint> clipped;
    for (const Case& c : cases) {
        map::ClipRing(c.ring, box, clipped);
        EXPECT_NEAR(Area(clipped), c.area_inside, 1e-9) << c.what;
        for (const GridPoint& p : clipped) {
            EXPECT_TRUE(box.Contains(p)) << c.what << ": " << p.east << ", " << p.north;
        }
        EXPECT_EQ(clipped.empty(), c.area_inside == 0) << c.what;
    }
}

TEST(ClipRing, BoundsOfARing) {
    const std::vector<GridPoint> ring{{3, -1}, {-2, 4}, {7, 2}};
    const GridBox box = map::BoundsOf(ring);
    EXPECT_EQ(box.west, -2);
    EXPECT_EQ(box.south, -1);
    EXPECT_EQ(box.east, 7);
    EXPECT_EQ(box.north, 4);
}

}  // namespace
