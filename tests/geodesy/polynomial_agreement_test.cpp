#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "full_precision_pipelines.h"
#include "geodesy/latlong_polynomial.h"
#include "grids/datums.h"
#include "proj_reference.h"
#include "random_positions.h"

// The polynomial EPSG:1041 held to PROJ's +proj=horner with the same
// coefficients (PROJ 9.1 does not run EPSG:1041 itself): the shift over
// 100 000 random positions of its area of use, and the way back against
// horner's own inversion by iteration.
namespace geodesy::test_support {
namespace {

using proj_reference::Pipeline;

constexpr int kPoints = 100000;

TEST(PolynomialAgreement, BothWaysWithinAMillimetreOfProjsHorner) {
    const LatLongPolynomial& poly = grids::kTm75ToEtrs89Polynomial;
    const Pipeline horner(proj_reference::HornerOf(poly));
    double forward_m = 0;
    double reverse_m = 0;
    double proj_residual_m = 0;  // how far horner's way back lands from where it should
    for (const LatLong& p : RandomPositions(grids::kTm75ToEtrs89PolynomialArea, kPoints)) {
        // Horner takes latitude first.
        const auto [lat_f, lon_f] = horner(p.lat, p.lon);
        ASSERT_TRUE(std::isfinite(lat_f) && std::isfinite(lon_f)) << p.lat << " " << p.lon;
        forward_m = std::max(forward_m, GroundMetres(PolynomialForward(p, poly), {lat_f, lon_f}));
        const auto [lat_r, lon_r] = horner(p.lat, p.lon, PJ_INV);
        reverse_m = std::max(reverse_m, GroundMetres(PolynomialReverse(p, poly), {lat_r, lon_r}));
        proj_residual_m =
            std::max(proj_residual_m, GroundMetres(PolynomialForward({lat_r, lon_r}, poly), p));
    }
    std::cout << "EPSG:1041 against horner: forward worst " << forward_m << " m, reverse worst "
              << reverse_m << " m; horner's way back, shifted forward again, lands "
              << proj_residual_m << " m from its start\n";
    EXPECT_LT(forward_m, 1e-3);
    EXPECT_LT(reverse_m, 1e-3);
}

}  // namespace
}  // namespace geodesy::test_support
