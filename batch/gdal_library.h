#pragma once

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <stdexcept>
#include <string>

// GDAL, loaded into the process when a GeoPackage is first written rather
// than linked: libgdal brings more than a hundred libraries of its own,
// whose loading would cost every start of the program, though most runs
// write text.
namespace batch {

// Why GDAL cannot write the GeoPackage: the library is missing, or a step of
// the writing failed (GDAL's own message).
class GdalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The GDAL functions the GeoPackage writer calls, as the library defines
// them.
struct GdalLibrary {
    decltype(&GDALAllRegister) all_register;
    decltype(&GDALGetDriverByName) driver_by_name;
    decltype(&GDALCreate) create;
    decltype(&GDALClose) close;
    decltype(&GDALDatasetCreateLayer) create_layer;
    decltype(&GDALDatasetStartTransaction) start_transaction;
    decltype(&GDALDatasetCommitTransaction) commit_transaction;
    decltype(&GDALDatasetExecuteSQL) execute_sql;
    decltype(&GDALDatasetReleaseResultSet) release_result;
    decltype(&OGR_L_GetLayerDefn) layer_defn;
    decltype(&OGR_L_GetName) layer_name;
    decltype(&OGR_L_GetNextFeature) next_feature;
    decltype(&OGR_F_GetFieldAsString) field_as_string;
    decltype(&OGR_F_GetFID) get_fid;
    decltype(&OGR_L_CreateField) create_field;
    decltype(&OGR_L_CreateFeature) create_feature;
    decltype(&OGR_Fld_Create) field_create;
    decltype(&OGR_Fld_Destroy) field_destroy;
    decltype(&OGR_F_Create) feature_create;
    decltype(&OGR_F_Destroy) feature_destroy;
    decltype(&OGR_F_SetFID) set_fid;
    decltype(&OGR_F_SetFieldString) set_string;
    decltype(&OGR_F_SetFieldDouble) set_double;
    decltype(&OGR_F_SetFieldNull) set_null;
    decltype(&OGR_F_SetGeometryDirectly) set_geometry_directly;
    decltype(&OGR_F_SetGeometry) set_geometry;
    decltype(&OGR_G_CreateGeometry) geometry_create;
    decltype(&OGR_G_DestroyGeometry) geometry_destroy;
    decltype(&OGR_G_SetPoint_2D) set_point;
    decltype(&OSRNewSpatialReference) srs_create;
    decltype(&OSRSetFromUserInput) srs_set;
    decltype(&OSRSetAxisMappingStrategy) srs_axis_mapping;
    decltype(&OSRRelease) srs_release;
    decltype(&CPLGetLastErrorMsg) last_error;
    decltype(&CPLErrorReset) error_reset;
    decltype(&CPLGetLastErrorType) last_error_type;
    decltype(&CPLPushErrorHandler) push_error_handler;
    decltype(&CPLQuietErrorHandler) quiet_error_handler;
};

// The library this program was built against (its soname), loaded once,
// its drivers registered, and kept for the life of the process. Throws
// GdalError when it cannot be loaded or lacks one of the functions.
const GdalLibrary& Gdal();

}  // namespace batch
