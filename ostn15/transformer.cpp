#include "ostn15/transformer.h"

#include <proj.h>

#include <cmath>
#include <limits>
#include <string>

#include "ostn15/errors.h"
#include "ostn15/proj_library.h"

namespace ostn15 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The grid steps work in radians. Degrees go in and come out as PROJ's
// unitconvert steps around the grid step of the pipeline
// "unitconvert deg to rad, hgridshift, unitconvert rad to deg" take them,
// without the pipeline's dispatch: forward, each angle times the radians per
// degree in and times the degrees per radian out; the inverse divides by the
// same factors, as the inverse steps do. The figures are the pipeline's bit
// for bit (ostn15_tests holds them to it).
constexpr double kRadiansPerDegree = 0.017453292519943296;  // PROJ's DEG_TO_RAD
constexpr double kDegreesPerRadian = 1 / kRadiansPerDegree;

// The forward direction of each operation is the grid's own: OSGB36 to
// ETRS89, and an ODN height to an ellipsoidal height (+multiplier=1 adds N).
// Both name the grid by its absolute path and without '@', so a grid that
// cannot be read stops the operation being made; the path in double quotes,
// so that blanks in it do not end it (CheckGrid refuses what quotes cannot
// hold). The geoid step gives back only a height.
std::string HorizontalStep(const Grids& grids) {
    return "+proj=hgridshift +grids=\"" + grids.Horizontal().string() + "\"";
}
std::string GeoidStep(const Grids& grids) {
    return "+proj=vgridshift +grids=\"" + grids.Geoid().string() + "\" +multiplier=1";
}

// A latitude or longitude that is not a number lies in no grid.
bool Finite(const geodesy::LatLong& p) {
    return std::isfinite(p.lat) && std::isfinite(p.lon);
}

}  // namespace

std::string_view StatusText(Status status) {
    switch (status) {
        case Status::kConverted:
            return "";
        case Status::kOutsideGrid:
            return "outside the OSTN15 grid";
        case Status::kOutsideGeoid:
            return "outside the OSGM15 geoid";
    }
    return "";
}

struct Transformer::Pipelines {
    struct ContextDeleter {
        decltype(&proj_context_destroy) destroy;
        void operator()(PJ_CONTEXT* ctx) const { destroy(ctx); }
    };
    struct PjDeleter {
        decltype(&proj_destroy) destroy;
        void operator()(PJ* pj) const { destroy(pj); }
    };
    using Pj = std::unique_ptr<PJ, PjDeleter>;

    explicit Pipelines(const Grids& grids)
        : proj(detail::Proj()), ctx(proj.context_create(), ContextDeleter{proj.context_destroy}) {
        if (!ctx) {
            throw TransformError("PROJ cannot make a context");
        }
        proj.context_set_enable_network(ctx.get(), 0);
        proj.log_level(ctx.get(), PJ_LOG_NONE);
        horizontal = Create(HorizontalStep(grids), HorizontalGrid(), grids.Horizontal());
        geoid = Create(GeoidStep(grids), GeoidGrid(), grids.Geoid());
    }

    Pj Create(const std::string& definition, const GridFile& grid,
              const std::filesystem::path& path) {
        Pj pj(proj.create(ctx.get(), definition.c_str()), PjDeleter{proj.destroy});
        if (!pj) {
            const int error = proj.context_errno(ctx.get());
            throw GridError("cannot open the " + std::string(grid.label) + " " + path.string() +
                            ": " + proj.context_errno_string(ctx.get(), error));
        }
        return pj;
    }

    // One point through a pipeline; `outside` is the status of the failures
    // that mean the point lies beyond the grid.
    Status Run(PJ* pj, PJ_DIRECTION direction, PJ_COORD& coord, Status outside) {
        proj.errno_reset(pj);
        coord = proj.trans(pj, direction, coord);
        const int error = proj.error_number(pj);
        if (error == 0 && std::isfinite(coord.v[0]) && std::isfinite(coord.v[1]) &&
            std::isfinite(coord.v[2])) {
            return Status::kConverted;
        }
        if (error == PROJ_ERR_COORD_TRANSFM_OUTSIDE_GRID ||
            error == PROJ_ERR_COORD_TRANSFM_GRID_AT_NODATA) {
            return outside;
        }
        const char* text = error != 0 ? proj.context_errno_string(ctx.get(), error) : nullptr;
        throw TransformError(std::string("PROJ gives no figure for a point: ") +
                             (text != nullptr ? text : "no error reported"));
    }

    Shifted Shift(const geodesy::LatLong& p, PJ_DIRECTION direction) {
        if (!Finite(p)) {
            return {Status::kOutsideGrid, {kNaN, kNaN}};
        }
        const bool forward = direction == PJ_FWD;
        PJ_COORD coord =
            forward ? proj.coord(p.lon * kRadiansPerDegree, p.lat * kRadiansPerDegree, 0, 0)
                    : proj.coord(p.lon / kDegreesPerRadian, p.lat / kDegreesPerRadian, 0, 0);
        const Status status = Run(horizontal.get(), direction, coord, Status::kOutsideGrid);
        if (status != Status::kConverted) {
            return {status, {kNaN, kNaN}};
        }
        if (forward) {
            return {status, {coord.v[1] * kDegreesPerRadian, coord.v[0] * kDegreesPerRadian}};
        }
        return {status, {coord.v[1] / kRadiansPerDegree, coord.v[0] / kRadiansPerDegree}};
    }

    Height Lift(const geodesy::LatLong& p, double height, PJ_DIRECTION direction) {
        if (!Finite(p)) {
            return {Status::kOutsideGeoid, kNaN};
        }
        PJ_COORD coord = proj.coord(proj.torad(p.lon), proj.torad(p.lat), height, 0);
        const Status status = Run(geoid.get(), direction, coord, Status::kOutsideGeoid);
        return {status, status == Status::kConverted ? coord.v[2] : kNaN};
    }

    const detail::ProjLibrary& proj;
    std::unique_ptr<PJ_CONTEXT, ContextDeleter> ctx;
    // Destroyed before the context they belong to.
    Pj horizontal;
    Pj geoid;
};

Transformer::Transformer(const Grids& grids) : pipelines_(std::make_unique<Pipelines>(grids)) {}
Transformer::~Transformer() = default;
Transformer::Transformer(Transformer&&) noexcept = default;
Transformer& Transformer::operator=(Transformer&&) noexcept = default;

Shifted Transformer::ToOsgb36(const geodesy::LatLong& etrs89) {
    return pipelines_->Shift(etrs89, PJ_INV);
}

Shifted Transformer::ToEtrs89(const geodesy::LatLong& osgb36) {
    return pipelines_->Shift(osgb36, PJ_FWD);
}

Height Transformer::ToOdn(const geodesy::LatLong& etrs89, double ellipsoidal_height) {
    return pipelines_->Lift(etrs89, ellipsoidal_height, PJ_INV);
}

Height Transformer::ToEllipsoidal(const geodesy::LatLong& etrs89, double odn_height) {
    return pipelines_->Lift(etrs89, odn_height, PJ_FWD);
}

}  // namespace ostn15
