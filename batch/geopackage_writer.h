#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/gdal_library.h"
#include "batch/output_writer.h"
#include "batch/packed_rtree.h"

// The GeoPackage of a run (--format gpkg), written through GDAL by the one
// thread that writes the rows: the file made before any row, the layer when
// the workers' first chunk names its fields, each chunk's features in one
// transaction, and its spatial index, the GeoPackage's R-tree, packed from
// every point once the rows are written (its insert trigger, which would
// add each point to the R-tree one by one, dropped meanwhile and made
// again), before the file is closed.
namespace batch {

struct CrsRow;

class GeoPackageWriter : public RowSink {
  public:
    // Creates the GeoPackage at `path` (which must not exist), to hold one
    // layer named `layer` of points in `crs`. Throws GdalError when GDAL
    // cannot be loaded or the file cannot be made.
    GeoPackageWriter(const std::string& path, std::string layer, const CrsRow& crs);
    ~GeoPackageWriter() override;
    GeoPackageWriter(const GeoPackageWriter&) = delete;
    GeoPackageWriter& operator=(const GeoPackageWriter&) = delete;

    // The chunk's layer, rows and end (geopackage_rows.h). After a failure
    // nothing more is written; the first failure's message is kept.
    void Write(std::string_view bytes) override;

    // Closes the file, which builds its spatial index.
    void Finish();

    bool Failed() const { return !error_.empty(); }
    // Whether the layer was made: the run started its rows.
    bool Layered() const { return layered_; }
    const std::string& Error() const { return error_; }

  private:
    // The layer and its fields, each of a type and name, and its empty
    // spatial index.
    void CreateLayer(const std::vector<std::pair<char, const char*>>& fields);
    void PrepareIndex();
    // Writes the packed index and makes its insert trigger again.
    void WriteIndex();
    // Runs a statement; false when GDAL failed.
    bool Execute(const std::string& sql);
    // The first field of a query's first row; empty for none.
    std::string QueryText(const std::string& sql);
    void Fail(const std::string& what);

    const GdalLibrary& gdal_;
    std::string path_;
    std::string layer_name_;
    const CrsRow& crs_;
    GDALDatasetH dataset_ = nullptr;
    OGRLayerH layer_ = nullptr;
    OGRFeatureH feature_ = nullptr;  // reused for every row
    OGRGeometryH point_ = nullptr;   // copied into each feature
    std::size_t fields_ = 0;
    bool layered_ = false;
    std::string rtree_;           // the index's table
    std::string insert_trigger_;  // the statement that makes its insert trigger
    std::optional<PackedRtree> index_;
    std::string error_;
};

}  // namespace batch
