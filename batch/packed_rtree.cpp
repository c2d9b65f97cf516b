/*
 * Sorts points along a space-filling curve and cuts the sorted sequence into R-tree nodes from the
 * leaves up, passing nodes and their link rows to the caller's sink. Every Add has to come before
 * Pack. Add gathers entries in run_, and SpillRun sorts them and appends them to a temporary file
 * when run_ is full. Pack draws points through one function, next, backed by the sorted run_ or by
 * a merge of the spilled runs, so the node building is the same for both.
 */
#include "batch/packed_rtree.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <queue>
#include <stdexcept>

namespace batch {
namespace {

// Has to match the 51 in kNodeBytes (4 + 51 * 24 = 1228), since write_node fills a blob of that
// size without checking the cell count.
constexpr std::size_t kCells = 51;  // SQLite's most cells a node

// The float at or below d, and at or above: a point's box that holds it.
float Down(double d) {
    // The cast rounds to the nearest float, which may lie on the wrong side of d. For 0.1 it gives
    // about 0.1000000015, so Down steps back to about 0.0999999940 while Up keeps the cast value.
    float f = static_cast<float>(d);
    return f > d ? std::nextafter(f, -INFINITY) : f;
}
float Up(double d) {
    float f = static_cast<float>(d);
    return f < d ? std::nextafter(f, INFINITY) : f;
}

// A coordinate as a cell of 2^32 across the bounds.
std::uint32_t Cell(double v, double low, double high) {
    const double t = (v - low) / (high - low);
    // The negated test also catches NaN. The two limits keep the cast in range: t = 0.5 gives
    // 2147483648, but t = 1 would give 2^32, one too many.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 0xFFFFFFFFu;
    }
    return static_cast<std::uint32_t>(t * 4294967296.0);
}

// The distance along the Hilbert curve of order 32 of the cell (x, y).
std::uint64_t Hilbert(std::uint32_t x, std::uint32_t y) {
    std::uint64_t d = 0;
    for (std::uint32_t s = 1u << 31; s > 0; s >>= 1) {
        const std::uint32_t rx = (x & s) != 0 ? 1 : 0;
        const std::uint32_t ry = (y & s) != 0 ? 1 : 0;
        // The quadrants (rx, ry) are visited in the order (0,0), (0,1), (1,1), (1,0), numbered 0
        // to 3, each holding s * s cells. The 64-bit cast comes first because s * s reaches 2^62.
        d += static_cast<std::uint64_t>(s) * s * ((3 * rx) ^ ry);
        if (ry == 0) {  // rotate the quadrant
            if (rx == 1) {
                x = ~x;
                y = ~y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

void PutBig(std::uint64_t value, int bytes, char* out) {
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

void PutFloat(float f, char* out) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    PutBig(bits, 4, out);
}

// A cell of a node: a point's feature id or a child node's number, and its
// box.
struct Cell4 {
    std::int64_t id;
    float box[4];
};

}  // namespace

PackedRtree::PackedRtree(RtreeBounds bounds, std::string folder, std::size_t run_entries)
    : bounds_(bounds), folder_(std::move(folder)), run_entries_(run_entries) {
    run_.reserve(std::min<std::size_t>(run_entries_, 4096));
}

PackedRtree::~PackedRtree() {
    if (spill_ != nullptr) {
        std::fclose(spill_);
    }
}

void PackedRtree::Add(std::int64_t id, double x, double y) {
    Entry e;
    // A point outside the bounds gets the key of an edge cell, which affects only its place in the
    // order; its box keeps the true coordinates.
    e.key = Hilbert(Cell(x, bounds_.west, bounds_.east), Cell(y, bounds_.south, bounds_.north));
    e.id = id;
    e.box[0] = Down(x);
    e.box[1] = Up(x);
    e.box[2] = Down(y);
    e.box[3] = Up(y);
    run_.push_back(e);
    if (run_.size() >= run_entries_) {
        SpillRun();
    }
}

void PackedRtree::SpillRun() {
    if (spill_ == nullptr) {
        std::string path = folder_ + "/.zoridivod-rtree-XXXXXX";
        const int fd = ::mkstemp(path.data());
        if (fd < 0) {
            throw std::runtime_error("cannot make a file in " + folder_ +
                                     " to sort the index: " + std::strerror(errno));
        }
        ::unlink(path.c_str());
        spill_ = ::fdopen(fd, "w+b");
        if (spill_ == nullptr) {
            ::close(fd);
            throw std::runtime_error("cannot open the index's sorting file");
        }
    }
    // This must be the order of by_key in Pack, or the merged runs would not come out sorted. The
    // id settles equal keys, so points in one cell have a fixed order.
    std::sort(run_.begin(), run_.end(), [](const Entry& a, const Entry& b) {
        return a.key < b.key || (a.key == b.key && a.id < b.id);
    });
    if (std::fwrite(run_.data(), sizeof(Entry), run_.size(), spill_) != run_.size()) {
        throw std::runtime_error("cannot write the index's sorting file: " +
                                 std::string(std::strerror(errno)));
    }
    // Runs lie back to back in the file, so their counts are enough for Pack to find where each
    // starts.
    runs_.push_back(run_.size());
    run_.clear();
}

void PackedRtree::Pack(const Sink& sink) {
    const auto by_key = [](const Entry& a, const Entry& b) {
        return a.key < b.key || (a.key == b.key && a.id < b.id);
    };
    // The sorted points, from memory or merged from the runs.
    std::function<bool(Entry&)> next;
    std::size_t at = 0;
    struct Reader {
        std::vector<Entry> buffer;
        std::size_t offset = 0, left = 0, next = 0;  // in entries: where, how many unread
    };
    std::vector<Reader> readers;
    // priority_queue puts the greatest element on top, so the arguments are swapped to bring up
    // the run with the smallest entry. The comparison reads readers[r].next, so a run must be out
    // of the heap while its position moves.
    auto heap_less = [&](std::size_t a, std::size_t b) {
        return by_key(readers[b].buffer[readers[b].next], readers[a].buffer[readers[a].next]);
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(heap_less)> heap(heap_less);
    const auto fill = [&](std::size_t r) {
        Reader& reader = readers[r];
        const std::size_t count = std::min<std::size_t>(reader.left, 4096);
        reader.buffer.resize(count);
        reader.next = 0;
        if (count == 0) {
            return false;
        }
        // The seek is needed each time: the runs share one stream, and C requires repositioning
        // between writing and reading it.
        if (std::fseek(spill_, static_cast<long>(reader.offset * sizeof(Entry)), SEEK_SET) != 0 ||
            std::fread(reader.buffer.data(), sizeof(Entry), count, spill_) != count) {
            throw std::runtime_error("cannot read the index's sorting file");
        }
        reader.offset += count;
        reader.left -= count;
        return true;
    };
    if (spill_ == nullptr) {
        std::sort(run_.begin(), run_.end(), by_key);
        next = [&](Entry& e) {
            if (at == run_.size()) {
                return false;
            }
            e = run_[at++];
            return true;
        };
    } else {
        if (!run_.empty()) {
            SpillRun();
        }
        std::size_t offset = 0;
        for (const std::size_t entries : runs_) {
            readers.push_back({{}, offset, entries, 0});
            offset += entries;
        }
        for (std::size_t r = 0; r < readers.size(); ++r) {
            if (fill(r)) {
                heap.push(r);
            }
        }
        next = [&](Entry& e) {
            if (heap.empty()) {
                return false;
            }
            const std::size_t r = heap.top();
            heap.pop();
            e = readers[r].buffer[readers[r].next++];
            // A run goes back only with an unread entry loaded. One that is used up stays out, and
            // an empty heap ends the sequence.
            if (readers[r].next < readers[r].buffer.size() || fill(r)) {
                heap.push(r);
            }
            return true;
        };
    }

    // Level by level: the cells of one level cut into nodes of 51, whose
    // boxes are the cells of the level above, until one node holds them all.
    std::int64_t next_node = 2;  // 1 is the root's
    std::string blob(kNodeBytes, '\0');
    // The root holds the tree's depth; every other node leaves it 0.
    const auto write_node = [&](std::int64_t number, int depth, const std::vector<Cell4>& cells) {
        // The blob is reused, so a node with fewer cells than the last would otherwise carry old
        // ones past its count. The view given to the sink holds only until the next node is
        // written.
        std::fill(blob.begin(), blob.end(), '\0');
        PutBig(number == 1 ? static_cast<std::uint64_t>(depth) : 0, 2, blob.data());
        PutBig(static_cast<std::uint64_t>(cells.size()), 2, blob.data() + 2);
        char* out = blob.data() + 4;
        for (const Cell4& c : cells) {
            PutBig(static_cast<std::uint64_t>(c.id), 8, out);
            for (int i = 0; i < 4; ++i) {
                PutFloat(c.box[i], out + 8 + 4 * i);
            }
            out += 24;
        }
        sink.node(number, blob);
    };
    // Needs at least one cell to start from; both callers pass a node that has one.
    const auto box_of = [](const std::vector<Cell4>& cells) {
        Cell4 up{0, {cells[0].box[0], cells[0].box[1], cells[0].box[2], cells[0].box[3]}};
        for (const Cell4& c : cells) {
            up.box[0] = std::min(up.box[0], c.box[0]);
            up.box[1] = std::max(up.box[1], c.box[1]);
            up.box[2] = std::min(up.box[2], c.box[2]);
            up.box[3] = std::max(up.box[3], c.box[3]);
        }
        return up;
    };

    // The leaves, from the sorted points; a single node of them is the root.
    std::vector<Cell4> level;  // the boxes of the nodes written, for the level above
    std::vector<Cell4> node;
    Entry e;
    // One point is read ahead, so that after a full node `more` already tells whether another
    // follows.
    bool more = next(e);
    if (!more) {
        return;
    }
    while (more) {
        node.clear();
        while (more && node.size() < kCells) {
            node.push_back({e.id, {e.box[0], e.box[1], e.box[2], e.box[3]}});
            more = next(e);
        }
        // With 51 points the first node takes them all and is the root. With 52, nodes 2 and 3 are
        // leaves of 51 and 1, and the second skips this branch because level is no longer empty.
        if (!more && level.empty()) {  // all of them in the root
            write_node(1, 0, node);
            for (const Cell4& c : node) {
                sink.rowid(c.id, 1);
            }
            return;
        }
        const std::int64_t number = next_node++;
        write_node(number, 0, node);
        for (const Cell4& c : node) {
            sink.rowid(c.id, number);
        }
        Cell4 up = box_of(node);
        up.id = number;
        level.push_back(up);
    }
    // The levels above, up to the root.
    for (int depth = 1;; ++depth) {
        std::vector<Cell4> above;
        for (std::size_t i = 0; i < level.size(); i += kCells) {
            node.assign(
                level.begin() + static_cast<std::ptrdiff_t>(i),
                level.begin() + static_cast<std::ptrdiff_t>(std::min(i + kCells, level.size())));
            const bool root = level.size() <= kCells;
            const std::int64_t number = root ? 1 : next_node++;
            write_node(number, depth, node);
            for (const Cell4& c : node) {
                sink.parent(c.id, number);
            }
            if (root) {
                return;
            }
            Cell4 up = box_of(node);
            up.id = number;
            above.push_back(up);
        }
        level.swap(above);
    }
}

}  // namespace batch
