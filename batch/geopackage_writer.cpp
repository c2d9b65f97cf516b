/*
 * Turns the prepared row bytes into a GeoPackage file through GDAL, and builds its spatial index
 * in bulk. The constructor creates the file; Write() then takes the chunks in order, the layer
 * record before any row, and reuses one feature and one point for all rows. Each row's point also
 * goes to index_, which Finish() packs into the R-tree's tables before it closes the file. The
 * constructor throws on failure, while later steps record the first error through Fail(), after
 * which Write() ignores further bytes.
 */
#include "batch/geopackage_writer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "batch/crs_table.h"
#include "batch/geopackage_rows.h"

namespace batch {
namespace {

// `name` in `quote`s, each of them in it doubled: an SQL identifier ('"')
// or string ('\'').
std::string Quoted(std::string_view name, char quote) {
    std::string text(1, quote);
    for (const char c : name) {
        text += c;
        if (c == quote) {
            text += c;
        }
    }
    return text + quote;
}

// The rows of an SQL INSERT, run a few hundred at a time.
class Inserts {
  public:
    Inserts(const std::string& table, std::function<bool(const std::string&)> execute)
        : head_("INSERT OR REPLACE INTO " + table + " VALUES "), execute_(std::move(execute)) {}

    // Returns false only when this row filled a batch and the batch failed. Rows short of a full
    // batch wait in sql_, so the user must call Flush() after the last one.
    bool Add(const std::string& values) {
        sql_ += rows_ == 0 ? head_ : ",";
        sql_ += values;
        return ++rows_ < kRows || Flush();
    }
    bool Flush() {
        if (rows_ == 0) {
            return true;
        }
        // The count is reset whether or not the statement succeeds: a failed batch is dropped, not
        // tried again.
        rows_ = 0;
        const bool done = execute_(sql_);
        sql_.clear();
        return done;
    }

  private:
    static constexpr int kRows = 500;
    std::string head_;
    std::function<bool(const std::string&)> execute_;
    std::string sql_;
    int rows_ = 0;
};

// Pairs of numbers into a table of two columns, thousands a statement as one
// JSON text (SQLite parses a row of VALUES as a statement of its own), each
// batch in the order of the first number, the table's key.
class Pairs {
  public:
    Pairs(const std::string& table, std::function<bool(const std::string&)> execute)
        : head_("INSERT OR REPLACE INTO " + table +
                " SELECT value ->> 0, value ->> 1 FROM json_each('["),
          execute_(std::move(execute)) {}

    bool Add(std::int64_t a, std::int64_t b) {
        pairs_.emplace_back(a, b);
        return pairs_.size() < kPairs || Flush();
    }
    bool Flush() {
        if (pairs_.empty()) {
            return true;
        }
        std::sort(pairs_.begin(), pairs_.end());
        std::string sql = head_;
        // The pairs (7,1) and (3,2) come out as json_each('[[3,2],[7,1]]'). While the text is
        // still as long as head_, no pair has been added and no comma is due.
        for (const auto& [a, b] : pairs_) {
            sql += sql.size() == head_.size() ? "[" : ",[";
            sql += std::to_string(a);
            sql += ',';
            sql += std::to_string(b);
            sql += ']';
        }
        sql += "]')";
        pairs_.clear();
        return execute_(sql);
    }

  private:
    static constexpr std::size_t kPairs = 8192;
    std::string head_;
    std::function<bool(const std::string&)> execute_;
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs_;
};

// GDAL's last message, or `otherwise` when it said none.
std::string LastError(const GdalLibrary& gdal, const char* otherwise) {
    const char* message = gdal.last_error();
    return message != nullptr && *message != '\0' ? message : otherwise;
}

// The folder of a file's path, where the index sorts its points.
std::string FolderOf(const std::string& path) {
    // "out.gpkg" gives ".", "/out.gpkg" gives "/", and "/data/out.gpkg" gives "/data".
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

GeoPackageWriter::GeoPackageWriter(const std::string& path, std::string layer, const CrsRow& crs)
    : gdal_(Gdal()), path_(path), layer_name_(std::move(layer)), crs_(crs) {
    GDALDriverH driver = gdal_.driver_by_name("GPKG");
    if (driver == nullptr) {
        throw GdalError("GDAL has no GeoPackage driver");
    }
    // Clears any older message, so that the error below reports what this creation said. The zero
    // sizes and GDT_Unknown ask for a dataset without a raster.
    gdal_.error_reset();
    dataset_ = gdal_.create(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (dataset_ == nullptr) {
        throw GdalError(path + ": " + LastError(gdal_, "GDAL cannot make the GeoPackage"));
    }
}

// An error met here can no longer be read from the object, so a caller that needs the outcome
// calls Finish() first; the second call then does nothing.
GeoPackageWriter::~GeoPackageWriter() {
    Finish();
}

// Keeps the first error only, since later ones are often just its consequences.
void GeoPackageWriter::Fail(const std::string& what) {
    if (error_.empty()) {
        error_ = path_ + ": " + what + ": " + LastError(gdal_, "GDAL said nothing more");
    }
}

// GDAL returns no result set both for a statement without rows and for a failed one, so success is
// read from the error type, reset beforehand. Warnings rank below CE_Failure and count as success.
bool GeoPackageWriter::Execute(const std::string& sql) {
    gdal_.error_reset();
    OGRLayerH result = gdal_.execute_sql(dataset_, sql.c_str(), nullptr, nullptr);
    if (result != nullptr) {
        gdal_.release_result(dataset_, result);
    }
    return gdal_.last_error_type() < CE_Failure;
}

// Gives the first column of the first row. No row and a failed query both give an empty text,
// which PrepareIndex() treats alike.
std::string GeoPackageWriter::QueryText(const std::string& sql) {
    std::string text;
    OGRLayerH result = gdal_.execute_sql(dataset_, sql.c_str(), nullptr, nullptr);
    if (result == nullptr) {
        return text;
    }
    if (OGRFeatureH row = gdal_.next_feature(result); row != nullptr) {
        // Copied into `text` before the feature that owns the string is destroyed.
        text = gdal_.field_as_string(row, 0);
        gdal_.feature_destroy(row);
    }
    gdal_.release_result(dataset_, result);
    return text;
}

// Each call uses at most one transaction, begun at its first row and committed after the loop, so
// a chunk with only a layer or end record opens none.
void GeoPackageWriter::Write(std::string_view bytes) {
    using namespace geopackage;
    if (Failed() || dataset_ == nullptr) {
        return;
    }
    Reader in(bytes);
    bool in_transaction = false;
    while (!in.Done() && !Failed()) {
        const char tag = in.Byte();
        if (tag == kLayer) {
            const auto count = in.Raw<std::uint32_t>();
            std::vector<std::pair<char, const char*>> fields;
            for (std::uint32_t i = 0; i < count; ++i) {
                const char type = in.Byte();
                // The names point into `bytes`, which stays in place while CreateLayer() uses
                // them.
                fields.emplace_back(type, in.Text());
            }
            CreateLayer(fields);
            continue;
        }
        if (tag == kEnd) {
            continue;
        }
        // A row.
        if (!in_transaction) {
            // FALSE asks for a native transaction only, not GDAL's slow emulation.
            if (layer_ == nullptr || gdal_.start_transaction(dataset_, FALSE) != OGRERR_NONE) {
                Fail("cannot start a transaction");
                break;
            }
            in_transaction = true;
        }
        const bool point = in.Byte() != 0;
        double x = 0, y = 0;
        if (point) {
            x = in.Raw<double>();
            y = in.Raw<double>();
            gdal_.set_point(point_, 0, x, y);
            // set_geometry() copies the point, so point_ is free for the next row.
            gdal_.set_geometry(feature_, point_);
        } else {
            // The feature still holds the previous row's point, which a row without one must
            // clear.
            gdal_.set_geometry_directly(feature_, nullptr);
        }
        // Every field is set in every row, so no value of the row before survives in the reused
        // feature. A null cell has no bytes after its tag.
        for (std::size_t i = 0; i < fields_; ++i) {
            const int field = static_cast<int>(i);
            switch (in.Byte()) {
                case kText:
                    gdal_.set_string(feature_, field, in.Text());
                    break;
                case kReal:
                    gdal_.set_double(feature_, field, in.Raw<double>());
                    break;
                default:
                    gdal_.set_null(feature_, field);
            }
        }
        // create_feature() leaves the id it assigned in the feature. Without this reset the next
        // row would ask for the same id; the index reads the new one back with get_fid().
        gdal_.set_fid(feature_, OGRNullFID);
        if (gdal_.create_feature(layer_, feature_) != OGRERR_NONE) {
            Fail("cannot write a feature");
        } else if (point && index_) {
            try {
                index_->Add(gdal_.get_fid(feature_), x, y);
            } catch (const std::runtime_error& e) {
                Fail(e.what());
            }
        }
    }
    // Runs after a failed row too, so the transaction does not stay open; Fail() keeps the earlier
    // error.
    if (in_transaction && gdal_.commit_transaction(dataset_) != OGRERR_NONE) {
        Fail("cannot commit the rows");
    }
}

void GeoPackageWriter::CreateLayer(const std::vector<std::pair<char, const char*>>& fields) {
    OGRSpatialReferenceH srs = gdal_.srs_create(nullptr);
    if (gdal_.srs_set(srs, std::string(crs_.gdal).c_str()) != OGRERR_NONE) {
        gdal_.srs_release(srs);
        Fail("cannot make the reference system " + std::string(crs_.gdal));
        return;
    }
    // x is the longitude or easting, y the latitude or northing.
    gdal_.srs_axis_mapping(srs, OAMS_TRADITIONAL_GIS_ORDER);
    // The spatial index is made below, empty, and packed at the end.
    const char* options[] = {"GEOMETRY_NAME=geom", "FID=fid", "SPATIAL_INDEX=NO", nullptr};
    layer_ = gdal_.create_layer(dataset_, layer_name_.c_str(), srs, wkbPoint,
                                const_cast<char**>(options));
    // The layer holds the reference system by itself, so this reference is given up whether or not
    // the layer was made.
    gdal_.srs_release(srs);
    if (layer_ == nullptr) {
        Fail("cannot make the layer " + layer_name_);
        return;
    }
    for (const auto& [type, name] : fields) {
        OGRFieldDefnH field =
            gdal_.field_create(name, type == geopackage::kReal ? OFTReal : OFTString);
        // The result is kept so that the definition, which GDAL copies, is destroyed on both
        // paths. Fields are added in the record's order because Write() addresses them by index.
        const OGRErr made = gdal_.create_field(layer_, field, FALSE);
        gdal_.field_destroy(field);
        if (made != OGRERR_NONE) {
            Fail(std::string("cannot make the field ") + name);
            layer_ = nullptr;
            return;
        }
    }
    fields_ = fields.size();
    layered_ = true;
    // Must follow the loop above: a feature gets its field slots from the layer's definition as it
    // stands when the feature is made.
    feature_ = gdal_.feature_create(gdal_.layer_defn(layer_));
    point_ = gdal_.geometry_create(wkbPoint);
    PrepareIndex();
}

// GDAL makes the index (its R-tree table, its triggers, its row of
// gpkg_extensions) on the empty layer; the insert trigger is kept aside.
void GeoPackageWriter::PrepareIndex() {
    const std::string table = gdal_.layer_name(layer_);
    if (!Execute("SELECT CreateSpatialIndex(" + Quoted(table, '\'') + ", 'geom')")) {
        Fail("cannot make the spatial index");
        return;
    }
    // GDAL names the R-tree after the table and its geometry column: a layer "roads" has
    // rtree_roads_geom and the trigger rtree_roads_geom_insert. The ending must match
    // GEOMETRY_NAME in CreateLayer().
    rtree_ = "rtree_" + table + "_geom";
    const std::string trigger = rtree_ + "_insert";
    insert_trigger_ = QueryText("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = " +
                                Quoted(trigger, '\''));
    if (insert_trigger_.empty()) {
        return;  // left to GDAL's triggers, point by point
    }
    // With the trigger gone, adding a feature no longer updates the R-tree. Its text had to be
    // read first, because WriteIndex() needs it to make the trigger again.
    if (!Execute("DROP TRIGGER " + Quoted(trigger, '"'))) {
        Fail("cannot prepare the spatial index");
        return;
    }
    index_.emplace(RtreeBounds{crs_.west, crs_.south, crs_.east, crs_.north}, FolderOf(path_));
}

void GeoPackageWriter::WriteIndex() {
    if (!index_ || Failed()) {
        return;
    }
    if (gdal_.start_transaction(dataset_, FALSE) != OGRERR_NONE) {
        Fail("cannot start a transaction");
        return;
    }
    const auto execute = [this](const std::string& sql) { return Execute(sql); };
    // An empty R-tree already has a row for its root node; INSERT OR REPLACE lets a packed node of
    // the same number take its place.
    Inserts nodes(Quoted(rtree_ + "_node", '"'), execute);
    Pairs rowids(Quoted(rtree_ + "_rowid", '"'), execute);
    Pairs parents(Quoted(rtree_ + "_parent", '"'), execute);
    bool done = true;
    std::string values;
    PackedRtree::Sink sink;
    sink.node = [&](std::int64_t number, std::string_view blob) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        values = "(" + std::to_string(number) + ",X'";
        for (const char c : blob) {
            // The cast keeps bytes from 128 up from becoming negative indexes into kHex. The bytes
            // 0 and 31 are written as X'001F'.
            const auto byte = static_cast<unsigned char>(c);
            values += kHex[byte >> 4];
            values += kHex[byte & 15];
        }
        values += "')";
        // Add() stands left of && so that it runs even after an earlier failure, which `done`
        // still remembers.
        done = nodes.Add(values) && done;
    };
    sink.rowid = [&](std::int64_t id, std::int64_t node) { done = rowids.Add(id, node) && done; };
    sink.parent = [&](std::int64_t node, std::int64_t parent) {
        done = parents.Add(node, parent) && done;
    };
    try {
        index_->Pack(sink);
    } catch (const std::runtime_error& e) {
        Fail(e.what());
        return;
    }
    // Sends what is left of each last batch; this must come before the commit.
    done = nodes.Flush() && rowids.Flush() && parents.Flush() && done;
    // Puts back the trigger dropped in PrepareIndex(), so that features inserted into the finished
    // file later reach the index.
    if (!done || !Execute(insert_trigger_)) {
        Fail("cannot write the spatial index");
        return;
    }
    if (gdal_.commit_transaction(dataset_) != OGRERR_NONE) {
        Fail("cannot commit the spatial index");
    }
    index_.reset();
}

void GeoPackageWriter::Finish() {
    if (dataset_ == nullptr) {
        return;
    }
    // Needs the dataset still open, so it comes before everything that is released below.
    WriteIndex();
    if (feature_ != nullptr) {
        gdal_.feature_destroy(feature_);
        feature_ = nullptr;
    }
    if (point_ != nullptr) {
        gdal_.geometry_destroy(point_);
        point_ = nullptr;
    }
    // The outcome of closing is read from GDAL's last error, so an older error must not be left
    // there.
    gdal_.error_reset();
    gdal_.close(dataset_);
    dataset_ = nullptr;
    if (gdal_.last_error_type() >= CE_Failure) {
        Fail("cannot finish the file");
    }
}

}  // namespace batch
