/*
 * Turns degree, minute and second texts into decimal degree texts: Read parses a row, Composed
 * does the arithmetic, and FormatDigits writes the result in the output's pattern. Faults travel
 * as exceptions to detail::Succeeds, after which the text that was not completed is cleared.
 */
#include "chains/degree_composition.h"

#include <cmath>

#include "chains/failure.h"
#include "chains/outputs.h"
#include "geodesy/arithmetic_error.h"
#include "numtext/number_parse.h"

namespace chains {
namespace {

struct AngleNumbers {
    double degrees, minutes, seconds;
};

AngleNumbers Read(const AngleTexts& t) {
    using numtext::ParseLeadingNumber;
    return {ParseLeadingNumber(t.degrees), ParseLeadingNumber(t.minutes),
            ParseLeadingNumber(t.seconds)};
}

double Composed(const AngleNumbers& n, int hemisphere) {
    // For 51, 30 and 36 this gives 51 + 0.5 + 0.01 = 51.51, and hemisphere 1 makes it -51.51.
    double angle = (n.degrees + n.minutes / 60) + n.seconds / 3600;
    if (hemisphere == 1) {
        angle = angle * -1;
    }
    if (!std::isfinite(angle)) {
        throw geodesy::ArithmeticError("composed angle is not finite");
    }
    return angle;
}

}  // namespace

void ComposeDegrees(const AngleTexts& latitude, int n_s, const AngleTexts& longitude, int e_w,
                    ComposedDegrees& out) {
    // The result object may be reused, so old flags must go before a parse can throw.
    out.latitude = false;
    out.longitude = false;
    detail::Succeeds([&] {
        const AngleNumbers la = Read(latitude);
        const AngleNumbers lo = Read(longitude);
        numtext::FormatDigits(Composed(la, n_s), RowOf(Output::Wgs84Lat).pattern, out.lat);
        // Set after the text is written, so a longitude that throws leaves a finished latitude
        // standing.
        out.latitude = true;
        numtext::FormatDigits(Composed(lo, e_w), RowOf(Output::Wgs84Lon).pattern, out.lon);
        out.longitude = true;
        return true;
    });
    if (!out.latitude) {
        out.lat.clear();
    }
    if (!out.longitude) {
        out.lon.clear();
    }
}

bool ComposeAngle(const AngleTexts& angle, int hemisphere, Output into, std::string& text) {
    const bool composed = detail::Succeeds([&] {
        numtext::FormatDigits(Composed(Read(angle), hemisphere), RowOf(into).pattern, text);
        return true;
    });
    if (!composed) {
        text.clear();
    }
    return composed;
}

}  // namespace chains
