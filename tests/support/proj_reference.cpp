/*
 * Composes PROJ pipeline definitions as text from small step builders, then parses and runs them
 * as a reference for conversions between WGS84, OSGB36 and the National Grid. The four public
 * builders pick the steps and their order, and PipelineOf joins them into one definition for a
 * Pipeline to parse. Angles travel between steps in radians, so degrees are converted only at the
 * geodetic ends. One set of seven shift figures serves both directions and each form of the shift,
 * with the sign carrying the direction.
 */
#include "proj_reference.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

namespace proj_reference {
namespace {

const char* const kWgs84 = "+a=6378137 +b=6356752.314";
const char* const kAiry = "+a=6377563.396 +b=6356256.91";

// WGS84 to OSGB36: tx, ty, tz in metres, rx, ry, rz in arc-seconds, s in ppm.
constexpr double kHelmertSet[7] = {-446.448, 125.157, -542.06, -0.1502, -0.247, -0.8421, 20.4894};

std::string NationalGridStep() {
    return std::string("+proj=tmerc +algo=poder_engsager +lat_0=49 +lon_0=-2 +k_0=0.999601272 ") +
           "+x_0=400000 +y_0=-100000 " + kAiry;
}

// Negating all seven figures only approximates the inverse shift, so going there and back leaves a
// small residue.
double Sign(Toward to) {
    return to == Toward::kOsgb36 ? 1 : -1;
}

std::string HelmertStep(Toward to, bool exact) {
    const double sign = Sign(to);
    const double* h = kHelmertSet;
    char buf[256];
    // %.17g gives enough digits for PROJ to read back the same double.
    std::snprintf(buf, sizeof buf,
                  "+proj=helmert +x=%.17g +y=%.17g +z=%.17g +rx=%.17g +ry=%.17g +rz=%.17g "
                  "+s=%.17g +convention=position_vector%s",
                  sign * h[0], sign * h[1], sign * h[2], sign * h[3], sign * h[4], sign * h[5],
                  sign * h[6], exact ? " +exact" : "");
    return buf;
}

// The shift linearised, the scale a separate term: PROJ's affine step with
// the small-angle matrix of the position-vector convention. It differs from
// PROJ's helmert by the product of scale and rotation, under a millimetre.
std::string LinearisedStep(Toward to) {
    const double sign = Sign(to);
    const double* h = kHelmertSet;
    // One arc-second is about 4.848e-6 radians; the affine matrix takes plain numbers, so the
    // conversion is done here.
    const double to_rad = std::acos(-1.0) / 180 / 3600;
    const double rx = sign * h[3] * to_rad;
    const double ry = sign * h[4] * to_rad;
    const double rz = sign * h[5] * to_rad;
    // Towards OSGB36 this is 1 + 20.4894e-6 = 1.0000204894, on the way back 0.9999795106.
    const double diag = 1 + sign * h[6] * 1e-6;
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "+proj=affine +xoff=%.17g +yoff=%.17g +zoff=%.17g +s11=%.17g +s12=%.17g "
                  "+s13=%.17g +s21=%.17g +s22=%.17g +s23=%.17g +s31=%.17g +s32=%.17g +s33=%.17g",
                  sign * h[0], sign * h[1], sign * h[2], diag, -rz, ry, rz, diag, -rx, -ry, rx,
                  diag);
    return buf;
}

std::string ShiftStep(Toward to, Shift form) {
    switch (form) {
        case Shift::kHelmert:
            return HelmertStep(to, false);
        case Shift::kHelmertExact:
            return HelmertStep(to, true);
        case Shift::kLinearised:
            return LinearisedStep(to);
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    throw std::logic_error("unknown shift form");
}

// Geodetic to Cartesian on the datum of `ellipsoid`, and back.
std::string Cart(const char* ellipsoid) {
    return std::string("+proj=cart ") + ellipsoid;
}
std::string InvCart(const char* ellipsoid) {
    return "+inv " + Cart(ellipsoid);
}

// The shift from one datum's geodetic coordinates to the other's.
std::string DatumSteps(Toward to, Shift form) {
    // The source ellipsoid turns angles into Cartesian metres, the target one turns the shifted
    // metres back.
    const bool forward = to == Toward::kOsgb36;
    return Cart(forward ? kWgs84 : kAiry) + " +step " + ShiftStep(to, form) + " +step " +
           InvCart(forward ? kAiry : kWgs84);
}

const char* const kDegreesIn = "+proj=unitconvert +xy_in=deg +xy_out=rad";
const char* const kDegreesOut = "+proj=unitconvert +xy_in=rad +xy_out=deg";

// "+proj=pipeline +step A +step B ...", the empty steps left out.
std::string PipelineOf(std::initializer_list<std::string> steps) {
    std::string out = "+proj=pipeline";
    for (const std::string& step : steps) {
        // DegreesIn and DegreesOut return an empty string for radians; joining it would leave a
        // "+step" without an operation.
        if (!step.empty()) {
            out += " +step " + step;
        }
    }
    return out;
}

std::string DegreesIn(Angles angles) {
    return angles == Angles::kDegrees ? kDegreesIn : "";
}
std::string DegreesOut(Angles angles) {
    return angles == Angles::kDegrees ? kDegreesOut : "";
}

}  // namespace

std::string DatumShiftPipeline(Toward to, Shift form, Angles angles) {
    return PipelineOf({DegreesIn(angles), DatumSteps(to, form), DegreesOut(angles)});
}

std::string ProjectionPipeline(Angles angles) {
    return PipelineOf({DegreesIn(angles), NationalGridStep()});
}

std::string ForwardRoadPipeline(Shift form, Angles angles) {
    return PipelineOf({DegreesIn(angles), DatumSteps(Toward::kOsgb36, form), NationalGridStep()});
}

// The shift is built afresh with negated figures, so this is not the same as running
// ForwardRoadPipeline with PJ_INV. The input is in metres, hence no DegreesIn.
std::string ReverseRoadPipeline(Shift form, Angles angles) {
    return PipelineOf(
        {"+inv " + NationalGridStep(), DatumSteps(Toward::kWgs84, form), DegreesOut(angles)});
}

// ctx_ is declared before pj_, so the PJ is destroyed before the context it was created in, also
// when the constructor throws.
Pipeline::Pipeline(const std::string& definition)
    : ctx_(proj_context_create(), proj_context_destroy), pj_(nullptr, proj_destroy) {
    proj_context_set_enable_network(ctx_.get(), 0);
    pj_.reset(proj_create(ctx_.get(), definition.c_str()));
    if (!pj_) {
        throw std::runtime_error("PROJ refuses the pipeline " + definition);
    }
}

// Height and time go in as 0; the height that the datum shift produces is dropped.
std::pair<double, double> Pipeline::operator()(double u, double v, PJ_DIRECTION dir) const {
    const PJ_COORD out = proj_trans(pj_.get(), dir, proj_coord(u, v, 0, 0));
    return {out.v[0], out.v[1]};
}

}  // namespace proj_reference
