/*
 * Opens GDAL's shared library at run time and fills a table of function pointers through which the
 * program calls it. The first call of Gdal() runs Load(), which has Find() look up each function
 * by its exported name, then silences GDAL's messages and registers its drivers. A missing library
 * or function ends in CannotLoad(), so a caller gets either a complete table or a GdalError.
 */
#include "batch/gdal_library.h"

#include <dlfcn.h>

namespace batch {
namespace {

[[noreturn]] void CannotLoad(const std::string& why) {
    throw GdalError("cannot load GDAL's library " + std::string(ZORIDIVOD_GDAL_LIBRARY) + ": " +
                    why);
}

// The type of `function` is deduced from the table's member, so the cast gives the address the
// signature that GDAL's header declares. The compiler cannot tell whether `name` belongs to that
// member: a mismatched pair in Load() would build and then call the wrong function.
template <typename Function>
void Find(void* library, const char* name, Function& function) {
    void* address = ::dlsym(library, name);
    if (address == nullptr) {
        CannotLoad(std::string("it has no function ") + name);
    }
    function = reinterpret_cast<Function>(address);
}

GdalLibrary Load() {
    // Never unloaded: GDAL's drivers stay registered until the process ends.
    void* library = ::dlopen(ZORIDIVOD_GDAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    // dlerror() may return null, from which no std::string can be made, hence the fallback text.
    if (library == nullptr) {
        const char* error = ::dlerror();
        CannotLoad(error != nullptr ? error : "not found");
    }
    GdalLibrary gdal{};
    Find(library, "GDALAllRegister", gdal.all_register);
    Find(library, "GDALGetDriverByName", gdal.driver_by_name);
    Find(library, "GDALCreate", gdal.create);
    Find(library, "GDALClose", gdal.close);
    Find(library, "GDALDatasetCreateLayer", gdal.create_layer);
    Find(library, "GDALDatasetStartTransaction", gdal.start_transaction);
    Find(library, "GDALDatasetCommitTransaction", gdal.commit_transaction);
    Find(library, "GDALDatasetExecuteSQL", gdal.execute_sql);
    Find(library, "GDALDatasetReleaseResultSet", gdal.release_result);
    Find(library, "OGR_L_GetLayerDefn", gdal.layer_defn);
    Find(library, "OGR_L_GetName", gdal.layer_name);
    Find(library, "OGR_L_GetNextFeature", gdal.next_feature);
    Find(library, "OGR_F_GetFieldAsString", gdal.field_as_string);
    Find(library, "OGR_F_GetFID", gdal.get_fid);
    Find(library, "OGR_L_CreateField", gdal.create_field);
    Find(library, "OGR_L_CreateFeature", gdal.create_feature);
    Find(library, "OGR_Fld_Create", gdal.field_create);
    Find(library, "OGR_Fld_Destroy", gdal.field_destroy);
    Find(library, "OGR_F_Create", gdal.feature_create);
    Find(library, "OGR_F_Destroy", gdal.feature_destroy);
    Find(library, "OGR_F_SetFID", gdal.set_fid);
    Find(library, "OGR_F_SetFieldString", gdal.set_string);
    Find(library, "OGR_F_SetFieldDouble", gdal.set_double);
    Find(library, "OGR_F_SetFieldNull", gdal.set_null);
    Find(library, "OGR_F_SetGeometryDirectly", gdal.set_geometry_directly);
    Find(library, "OGR_F_SetGeometry", gdal.set_geometry);
    Find(library, "OGR_G_CreateGeometry", gdal.geometry_create);
    Find(library, "OGR_G_DestroyGeometry", gdal.geometry_destroy);
    Find(library, "OGR_G_SetPoint_2D", gdal.set_point);
    Find(library, "OSRNewSpatialReference", gdal.srs_create);
    Find(library, "OSRSetFromUserInput", gdal.srs_set);
    Find(library, "OSRSetAxisMappingStrategy", gdal.srs_axis_mapping);
    Find(library, "OSRRelease", gdal.srs_release);
    Find(library, "CPLGetLastErrorMsg", gdal.last_error);
    Find(library, "CPLErrorReset", gdal.error_reset);
    Find(library, "CPLGetLastErrorType", gdal.last_error_type);
    Find(library, "CPLPushErrorHandler", gdal.push_error_handler);
    Find(library, "CPLQuietErrorHandler", gdal.quiet_error_handler);
    // GDAL's own messages are not printed: the writer says what failed,
    // with GDAL's last message.
    gdal.push_error_handler(gdal.quiet_error_handler);
    // Comes after the quiet handler is pushed, so what GDAL reports while its drivers register is
    // not printed either.
    gdal.all_register();
    return gdal;
}

}  // namespace

// The language lets one thread initialise the static while others wait. If Load() throws, the
// static stays unset and the next call tries again.
const GdalLibrary& Gdal() {
    // Made once, by the thread that opens the GeoPackage; a failure is thrown
    // to that caller.
    static const GdalLibrary gdal = Load();
    return gdal;
}

}  // namespace batch
