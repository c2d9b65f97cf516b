#include "batch/geopackage_writer.h"

#include <vector>

#include "batch/crs_table.h"
#include "batch/geopackage_rows.h"

namespace batch {
namespace {

// GDAL's last message, or `otherwise` when it said none.
std::string LastError(const GdalLibrary& gdal, const char* otherwise) {
    const char* message = gdal.last_error();
    return message != nullptr && *message != '\0' ? message : otherwise;
}

}  // namespace

GeoPackageWriter::GeoPackageWriter(const std::string& path, std::string layer, const CrsRow& crs)
    : gdal_(Gdal()), path_(path), layer_name_(std::move(layer)), crs_(crs) {
    GDALDriverH driver = gdal_.driver_by_name("GPKG");
    if (driver == nullptr) {
        throw GdalError("GDAL has no GeoPackage driver");
    }
    gdal_.error_reset();
    dataset_ = gdal_.create(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (dataset_ == nullptr) {
        throw GdalError(path + ": " + LastError(gdal_, "GDAL cannot make the GeoPackage"));
    }
}

GeoPackageWriter::~GeoPackageWriter() {
    Finish();
}

void GeoPackageWriter::Fail(const std::string& what) {
    if (error_.empty()) {
        error_ = path_ + ": " + what + ": " + LastError(gdal_, "GDAL said nothing more");
    }
}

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
            if (layer_ == nullptr || gdal_.start_transaction(dataset_, FALSE) != OGRERR_NONE) {
                Fail("cannot start a transaction");
                break;
            }
            in_transaction = true;
        }
        const bool point = in.Byte() != 0;
        if (point) {
            const auto x = in.Raw<double>();
            const auto y = in.Raw<double>();
            gdal_.set_point(point_, 0, x, y);
            gdal_.set_geometry(feature_, point_);
        } else {
            gdal_.set_geometry_directly(feature_, nullptr);
        }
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
        gdal_.set_fid(feature_, OGRNullFID);
        if (gdal_.create_feature(layer_, feature_) != OGRERR_NONE) {
            Fail("cannot write a feature");
        }
    }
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
    const char* options[] = {"GEOMETRY_NAME=geom", "FID=fid", "SPATIAL_INDEX=YES", nullptr};
    layer_ = gdal_.create_layer(dataset_, layer_name_.c_str(), srs, wkbPoint,
                                const_cast<char**>(options));
    gdal_.srs_release(srs);
    if (layer_ == nullptr) {
        Fail("cannot make the layer " + layer_name_);
        return;
    }
    for (const auto& [type, name] : fields) {
        OGRFieldDefnH field =
            gdal_.field_create(name, type == geopackage::kReal ? OFTReal : OFTString);
        const OGRErr made = gdal_.create_field(layer_, field, FALSE);
        gdal_.field_destroy(field);
        if (made != OGRERR_NONE) {
            Fail(std::string("cannot make the field ") + name);
            layer_ = nullptr;
            return;
        }
    }
    fields_ = fields.size();
    feature_ = gdal_.feature_create(gdal_.layer_defn(layer_));
    point_ = gdal_.geometry_create(wkbPoint);
}

void GeoPackageWriter::Finish() {
    if (dataset_ == nullptr) {
        return;
    }
    if (feature_ != nullptr) {
        gdal_.feature_destroy(feature_);
        feature_ = nullptr;
    }
    if (point_ != nullptr) {
        gdal_.geometry_destroy(point_);
        point_ = nullptr;
    }
    gdal_.error_reset();
    gdal_.close(dataset_);
    dataset_ = nullptr;
    if (gdal_.last_error_type() >= CE_Failure) {
        Fail("cannot finish the file");
    }
}

}  // namespace batch
