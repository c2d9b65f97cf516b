/*
 * Finds a point's height by way of its latitude, and turns latitude and longitude texts into
 * numbers before handing them to the numeric projection.
 */
#include "test_only_steps.h"

#include <cmath>

#include "geodesy/cartesian.h"
#include "geodesy/checked_math.h"
#include "geodesy/tm_forward.h"
#include "numtext/number_parse.h"

namespace geodesy::test_support {

double XYZ_to_H(double X, double Y, double Z, double a, double b) {
    using detail::Div;
    const double phi = XYZ_to_Lat(X, Y, Z, a, b) * detail::DegToRad;
    const double RootXYSqr = std::sqrt(std::pow(X, 2) + std::pow(Y, 2));
    const double e2 = detail::EccentricitySquared(a, b);
    const double V = Div(a, std::sqrt(1 - e2 * std::pow(std::sin(phi), 2)));
    // Both terms are lengths along the ellipsoid's normal to the polar axis, from the point and
    // from the surface; at the equator this is RootXYSqr - a.
    return detail::Finite(Div(RootXYSqr, std::cos(phi)) - V);
}

double Lat_Long_to_East(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                        double f0, double PHI0, double LAM0) {
    // The geodesy:: qualifier is needed because this overload hides the numeric one of the same
    // name.
    return geodesy::Lat_Long_to_East(numtext::TextAsNumber(PHI), numtext::TextAsNumber(LAM), a, b,
                                     e0, f0, PHI0, LAM0);
}

double Lat_Long_to_North(std::string_view PHI, std::string_view LAM, double a, double b, double e0,
                         double n0, double f0, double PHI0, double LAM0) {
    return geodesy::Lat_Long_to_North(numtext::TextAsNumber(PHI), numtext::TextAsNumber(LAM), a, b,
                                      e0, n0, f0, PHI0, LAM0);
}

}  // namespace geodesy::test_support
