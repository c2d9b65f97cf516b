// The packed R-tree read back node by node: every point in one leaf under
// its own id, every box holding what is under it, SQLite's layout (full
// nodes of 51 cells, the depth in the root), the same tree whether the
// points were sorted in memory or in runs spilled to a file.
#include "batch/packed_rtree.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

namespace batch {
namespace {

// Reads a big-endian unsigned integer of the given number of bytes: 0x01 0x02 gives 1 << 8 | 2 =
// 258. The cast to unsigned char matters where char is signed, since a byte of 0x80 or more would
// otherwise sign-extend and overwrite the higher bits.
std::uint64_t Big(const std::string& blob, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | static_cast<unsigned char>(blob[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

float FloatAt(const std::string& blob, std::size_t at) {
    const auto bits = static_cast<std::uint32_t>(Big(blob, at, 4));
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// What one Pack call delivered: node blobs by node number, the leaf that holds each point id, and
// the parent of each node.
struct Tree {
    std::map<std::int64_t, std::string> nodes;
    std::map<std::int64_t, std::int64_t> rowids, parents;
};

// The generator's seed is fixed, so calls with the same number of points add identical points in
// the same order whatever run_entries is; comparing two trees relies on this.
Tree Packed(std::size_t points, std::size_t run_entries,
            std::vector<std::pair<double, double>>& at) {
    PackedRtree rtree({-180, -90, 180, 90}, ::testing::TempDir(), run_entries);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lon(-8, 2), lat(49.8, 61);
    // Ids start at 1, so slot 0 is filler that lets an id index the vector directly.
    at.assign(points + 1, {});
    for (std::size_t id = 1; id <= points; ++id) {
        at[id] = {lon(random), lat(random)};
        rtree.Add(static_cast<std::int64_t>(id), at[id].first, at[id].second);
    }
    Tree tree;
    PackedRtree::Sink sink;
    // emplace refuses a key already present, so a node delivered twice fails here instead of
    // silently replacing the first.
    sink.node = [&](std::int64_t n, std::string_view blob) {
        EXPECT_TRUE(tree.nodes.emplace(n, std::string(blob)).second) << n;
    };
    sink.rowid = [&](std::int64_t id, std::int64_t n) {
        EXPECT_TRUE(tree.rowids.emplace(id, n).second) << id;
    };
    sink.parent = [&](std::int64_t n, std::int64_t p) {
        EXPECT_TRUE(tree.parents.emplace(n, p).second) << n;
    };
    rtree.Pack(sink);
    return tree;
}

// Checks the node and all below it; returns how many points it holds.
std::size_t Check(const Tree& tree, std::int64_t number, int depth,
                  const std::vector<std::pair<double, double>>& at, const float* within) {
    const std::string& blob = tree.nodes.at(number);
    EXPECT_EQ(blob.size(), PackedRtree::kNodeBytes);
    // Bytes 0-1 hold the depth, bytes 2-3 the cell count, and cells of 24 bytes follow from byte
    // 4: an 8-byte id, then four floats as min x, max x, min y, max y.
    const std::size_t cells = Big(blob, 2, 2);
    EXPECT_GE(cells, 1u);
    EXPECT_LE(cells, 51u);
    std::size_t points = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t cell = 4 + 24 * c;
        const auto id = static_cast<std::int64_t>(Big(blob, cell, 8));
        float box[4];
        for (int i = 0; i < 4; ++i) {
            box[i] = FloatAt(blob, cell + 8 + 4 * static_cast<std::size_t>(i));
        }
        // The root has no cell above it, so it is called with null.
        if (within != nullptr) {
            EXPECT_TRUE(within[0] <= box[0] && box[1] <= within[1] && within[2] <= box[2] &&
                        box[3] <= within[3]);
        }
        if (depth == 0) {
            const auto [x, y] = at.at(static_cast<std::size_t>(id));
            // The floats widen to double for the comparison, so a bound rounded inwards past its
            // point fails.
            EXPECT_TRUE(box[0] <= x && x <= box[1] && box[2] <= y && y <= box[3]) << id;
            EXPECT_EQ(tree.rowids.at(id), number) << id;
            ++points;
        } else {
            EXPECT_EQ(tree.parents.at(id), number) << id;
            // Above the leaves a cell's id is a child's node number, and its box must contain each
            // box in that child.
            points += Check(tree, id, depth - 1, at, box);
        }
    }
    return points;
}

TEST(PackedRtree, EveryPointOnceUnderBoxesThatHoldIt) {
    struct Case {
        std::size_t points, run_entries;
        int depth;
    };
    // The sizes straddle the capacities: 51 points fill a single leaf, 52 need a level above, 51 *
    // 51 = 2601 fill two levels and 2602 need a third. The last case exceeds its run size of 999.
    for (const Case& c : {Case{1, 1000, 0}, Case{51, 1000, 0}, Case{52, 1000, 1},
                          Case{2601, 100000, 1}, Case{2602, 100000, 2}, Case{30000, 999, 2}}) {
        std::vector<std::pair<double, double>> at;
        const Tree tree = Packed(c.points, c.run_entries, at);
        const std::string& root = tree.nodes.at(1);
        EXPECT_EQ(static_cast<int>(Big(root, 0, 2)), c.depth) << c.points;
        EXPECT_EQ(Check(tree, 1, c.depth, at, nullptr), c.points) << c.points;
        EXPECT_EQ(tree.rowids.size(), c.points);
        EXPECT_EQ(tree.parents.size(), tree.nodes.size() - 1);
        for (const auto& [number, blob] : tree.nodes) {
            if (number != 1) {
                EXPECT_EQ(Big(blob, 0, 2), 0u) << number;  // the depth is the root's alone
            }
        }
    }
    // Sorted in memory or in spilled runs, the same tree.
    std::vector<std::pair<double, double>> at;
    // 5000 points stay under the first limit of 10000 and exceed the second, 333, many times over.
    const Tree memory = Packed(5000, 10000, at);
    const Tree runs = Packed(5000, 333, at);
    EXPECT_TRUE(memory.nodes == runs.nodes && memory.rowids == runs.rowids);
}

TEST(PackedRtree, NoPointsNoRows) {
    PackedRtree rtree({0, 0, 700000, 1300000}, ::testing::TempDir());
    int rows = 0;
    // All three callbacks share one counter, so a single call to any of them, even for an empty
    // root, fails the test.
    rtree.Pack({[&](std::int64_t, std::string_view) { ++rows; },
                [&](std::int64_t, std::int64_t) { ++rows; },
                [&](std::int64_t, std::int64_t) { ++rows; }});
    EXPECT_EQ(rows, 0);
}

}  // namespace
}  // namespace batch
