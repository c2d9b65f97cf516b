#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The R-tree of a GeoPackage's points, packed in one pass instead of
// inserted a point at a time: the points sorted along a Hilbert curve with
// bounded memory (sorted runs in an unlinked file, merged), then cut into
// full nodes bottom-up, in the layout of SQLite's R-tree module: each node
// a blob of a 2-byte depth (the root's only), a 2-byte cell count and 51
// cells of a 64-bit id and four 32-bit floats (min x, max x, min y, max y),
// all big-endian, the root node number 1. SQLite inserts a point in about
// 10 µs; packing takes well under one.
namespace batch {

struct RtreeBounds {
    double west, south, east, north;  // the reference system's area; others clamped
};

class PackedRtree {
  public:
    // Sorts in runs of `run_entries` points, spilled into an unlinked file in
    // `folder` when there is more than one.
    PackedRtree(RtreeBounds bounds, std::string folder, std::size_t run_entries = 1 << 18);
    ~PackedRtree();
    PackedRtree(const PackedRtree&) = delete;
    PackedRtree& operator=(const PackedRtree&) = delete;

    // A point of the feature `id`. Throws std::runtime_error when a run
    // cannot be written.
    void Add(std::int64_t id, double x, double y);

    // The size of each node blob, and the tree's rows: write_node(number,
    // blob) for every node (the root last), write_rowid(id, leaf) for every
    // point, write_parent(node, parent) for every node but the root. Nothing
    // for no points. Throws std::runtime_error when a run cannot be read.
    static constexpr std::size_t kNodeBytes = 4 + 51 * 24;
    struct Sink {
        std::function<void(std::int64_t, std::string_view)> node;
        std::function<void(std::int64_t, std::int64_t)> rowid;
        std::function<void(std::int64_t, std::int64_t)> parent;
    };
    void Pack(const Sink& sink);

  private:
    struct Entry {
        std::uint64_t key;
        std::int64_t id;
        float box[4];  // min x, max x, min y, max y
    };
    void SpillRun();

    RtreeBounds bounds_;
    std::string folder_;
    std::size_t run_entries_;
    std::vector<Entry> run_;
    std::FILE* spill_ = nullptr;
    std::vector<std::size_t> runs_;  // the entries of each run spilled, in order
};

}  // namespace batch
