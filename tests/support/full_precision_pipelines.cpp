#include "full_precision_pipelines.h"

#include <cmath>
#include <cstdio>

namespace proj_reference {
namespace {

const char* const kDegreesIn = "+proj=unitconvert +xy_in=deg +xy_out=rad";
const char* const kDegreesOut = "+proj=unitconvert +xy_in=rad +xy_out=deg";
const char* const kCartGrs80 = "+proj=cart +ellps=GRS80";
const char* const kCartAiryModified = "+proj=cart +a=6377340.189 +rf=299.3249646";

std::string Step(const std::string& step) {
    return " +step " + step;
}

std::string Inv(const std::string& step) {
    return " +step +inv " + step;
}

std::string Number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

// Horner's coefficients of one output, `outer` and `inner` the powers of
// the inputs in the order PROJ reads them, each term c·scale^(m+n)/3600 of
// the polynomial in degrees from the origin, plus the origin's value and the
// identity term of this output's own input.
std::string HornerCoefficients(const std::array<std::array<double, 4>, 4>& c, double scale,
                               double origin, bool latitude) {
    constexpr int kDegree = 6;
    std::string out;
    for (int outer = 0; outer <= kDegree; ++outer) {
        for (int inner = 0; inner <= kDegree - outer; ++inner) {
            // The latitude's polynomial runs over powers of latitude (m)
            // inside those of longitude (n); the longitude's the other way.
            const int m = latitude ? inner : outer;
            const int n = latitude ? outer : inner;
            double value = 0;
            if (m <= 3 && n <= 3) {
                value = c[static_cast<std::size_t>(m)][static_cast<std::size_t>(n)] *
                        std::pow(scale, m + n) / 3600;
            }
            if (m == 0 && n == 0) {
                value += origin;
            }
            if ((latitude && m == 1 && n == 0) || (!latitude && m == 0 && n == 1)) {
                value += 1;
            }
            out += (out.empty() ? "" : ",") + Number(value);
        }
    }
    return out;
}

}  // namespace

std::string ProjectionOf(const char* tmerc, bool degrees) {
    return "+proj=pipeline" + (degrees ? Step(kDegreesIn) : std::string()) + Step(tmerc);
}

std::string Tm75HelmertPipeline(Tm75Road way) {
    const std::string datum = way == Tm75Road::kToEtrs89
                                  ? Step(kCartAiryModified) + Step(kHelmert1953) + Inv(kCartGrs80)
                                  : Step(kCartGrs80) + Inv(kHelmert1953) + Inv(kCartAiryModified);
    return "+proj=pipeline" + Step(kDegreesIn) + datum + Step(kDegreesOut);
}

std::string IrishGridHelmertRoad() {
    return "+proj=pipeline" + Step(kCartGrs80) + Inv(kHelmert1953) + Inv(kCartAiryModified) +
           Step(kIrishGrid);
}

std::string HornerOf(const geodesy::LatLongPolynomial& poly) {
    // PROJ checks the input of its inversion against the range about (0, 0),
    // not about the origin: 100 degrees lets Ireland's latitudes through.
    return "+proj=horner +deg=6 +range=100 +fwd_origin=" + Number(poly.lat0) + "," +
           Number(poly.lon0) +
           " +fwd_u=" + HornerCoefficients(poly.dlat, poly.scale, poly.lat0, true) +
           " +fwd_v=" + HornerCoefficients(poly.dlon, poly.scale, poly.lon0, false);
}

}  // namespace proj_reference
