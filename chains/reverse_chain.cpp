#include "chains/reverse_chain.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <optional>
#include <utility>

#include "chains/failure.h"
#include "chains/grid_roads.h"
#include "chains/outputs.h"
#include "numtext/number_format.h"

namespace chains {
namespace {

using numtext::FixPart;
using numtext::IntPart;

// The full-precision figures from which every output is written.
struct Figures {
    double east = 0, north = 0;           // metres
    double phi_local = 0, lam_local = 0;  // on the grid's datum, degrees
    double phi84 = 0, lam84 = 0;          // WGS84 latitude and longitude, degrees
};

double ValueOf(Figure figure, const Figures& r) {
    switch (figure) {
        case Figure::East:
            return r.east;
        case Figure::North:
            return r.north;
        case Figure::LocalLat:
            return r.phi_local;
        case Figure::LocalLon:
            return r.lam_local;
        case Figure::Wgs84Lat:
            return r.phi84;
        case Figure::Wgs84Lon:
            return r.lam84;
        default:  // no figure of this chain
            break;
    }
    return 0;
}

// The whole degrees of an angle, by its rule, and the minutes they leave:
// worked out once a run, on first use, for every output that shows them.
class AngleParts {
  public:
    AngleParts(const Figures& r, const grids::Grid& grid) : figures_(r), grid_(grid) {}

    // The pattern of a row: the grid's own for the easting and northing of a
    // reference where it has one.
    numtext::DigitPattern PatternOf(const OutputRow& row) const {
        if (row.output == Output::RefEasting && grid_.reference_east) {
            return *grid_.reference_east;
        }
        if (row.output == Output::RefNorthing && grid_.reference_north) {
            return *grid_.reference_north;
        }
        return row.pattern;
    }

    double WholeDegrees(Figure angle) { return Of(angle).whole; }
    double Minutes(Figure angle) { return Of(angle).minutes; }
    double Value(Figure figure) const { return ValueOf(figure, figures_); }

  private:
    struct Parts {
        bool known = false;
        double whole = 0;
        double minutes = 0;
    };
    const Parts& Of(Figure angle) {
        Parts& p = parts_[static_cast<std::size_t>(angle)];
        if (!p.known) {
            const double value = ValueOf(angle, figures_);
            p.whole = WholeDegreesRule(angle) == Rounding::TowardMinusInfinity ? IntPart(value)
                                                                               : FixPart(value);
            p.minutes = (value - p.whole) * 60;
            p.known = true;
        }
        return p;
    }

    const Figures& figures_;
    const grids::Grid& grid_;
    std::array<Parts, detail::kFigureCount> parts_{};
};

// Without sign where a letter tells the hemisphere.
double Shown(double value, const OutputRow& row) {
    return row.sign == Sign::Letter ? std::fabs(value) : value;
}

// Writes the text of one output row. Throws numtext::NumberOutOfRange for a
// figure that is not finite. Inlined, so that where the row is known when
// compiling only its own rule is left.
[[gnu::always_inline]] inline void WriteText(const OutputRow& row, AngleParts& angle,
                                             std::string& text) {
    switch (row.part) {
        case Part::Value:
            numtext::FormatDigits(angle.Value(row.figure), angle.PatternOf(row), text);
            return;
        case Part::Degrees: {
            const double whole = Shown(angle.WholeDegrees(row.figure), row);
            if (row.pattern.Text().empty()) {
                text = numtext::DefaultNumberText(whole);  // plain integer text
            } else {
                numtext::FormatDigits(whole, row.pattern, text);
            }
            return;
        }
        case Part::Minutes:
            numtext::FormatDigits(Shown(angle.Minutes(row.figure), row), row.pattern, text);
            return;
        case Part::WholeMinutes:
            numtext::FormatDigits(IntPart(Shown(angle.Minutes(row.figure), row)), row.pattern,
                                  text);
            return;
        case Part::Seconds: {
            const double m = Shown(angle.Minutes(row.figure), row);
            numtext::FormatDigits((m - IntPart(m)) * 60, row.pattern, text);
            return;
        }
        case Part::Hemisphere:
            text.assign(1, angle.Value(row.figure) < 0 ? 'W' : 'E');
            return;
    }
}

enum class Road { Stopped, Whole, OutsideDatumGrid };

// The road from an easting and northing in metres: the inverse projection
// and the datum step; OutsideDatumGrid when the datum step gives no WGS84
// position.
Road RunRoadFrom(double east, double north, const DatumStep& datum, ReverseResult& out,
                 Figures& r) {
    r.east = east;
    r.north = north;
    const geodesy::LatLong local = RoadsOf(datum.Grid()).projection.Unprojected({east, north});
    r.phi_local = local.lat;
    r.lam_local = local.lon;
    const std::optional<geodesy::LatLong> wgs84 = datum.ToWgs84(local);
    if (!wgs84) {
        return Road::OutsideDatumGrid;
    }
    r.phi84 = wgs84->lat;
    r.lam84 = wgs84->lon;
    out.wgs84 = *wgs84;
    return Road::Whole;
}

// Decodes the reference and runs the road: Stopped when the figures were
// written with an exponent, so that the chain goes no further.
Road RunRoad(const GridReferenceTexts& reference, const DatumStep& datum, ReverseResult& out,
             Figures& r) {
    const gridref::EastNorth en =
        RoadsOf(datum.Grid()).references.Decode(reference.letters, reference.east, reference.north);
    out.GridEast = en.East;
    out.GridNorth = en.North;
    out.decoded = true;
    if (en.written_with_exponent) {
        return Road::Stopped;  // no figures of a square
    }
    return RunRoadFrom(en.East, en.North, datum, out, r);
}

// Runs the road by `road` and writes the outputs by `write` (with the WGS84
// outputs left out when the position lies outside the datum step's grid), or
// blanks `outputs`.
template <typename RoadOf, typename Write>
void Run(RoadOf&& road, const grids::Grid& grid, std::span<const Output> outputs,
         ReverseResult& out, Write&& write) {
    Road result = Road::Stopped;
    if (detail::Succeeds([&] {
            Figures r;
            result = road(r);
            if (result == Road::Stopped) {
                return false;
            }
            AngleParts parts(r, grid);
            write(parts, result == Road::Whole);
            return true;
        })) {
        out.outcome = result == Road::Whole ? Outcome::Converted : Outcome::OutsideDatumGrid;
        return;
    }
    out.outcome = Outcome::Failed;
    for (const Output o : outputs) {
        out.texts[o].clear();
    }
}

// The same from a typed reference, after the letter check.
template <typename Write>
void Run(const GridReferenceTexts& reference, std::span<const Output> outputs, ReverseResult& out,
         const DatumStep& datum, Write&& write) {
    out.decoded = false;
    if (LettersRejected(datum.Grid(), reference.letters)) {
        out.outcome = Outcome::NgrError;
        for (const Output o : outputs) {
            out.texts[o].clear();
        }
        return;
    }
    Run([&](Figures& r) { return RunRoad(reference, datum, out, r); }, datum.Grid(), outputs, out,
        write);
}

constexpr bool CopiesFollowTheirSources() {
    for (std::size_t i = 0; i < kReverseOutputs.size(); ++i) {
        const Output source = RowOf(kReverseOutputs[i]).copy_of;
        bool before = source == kReverseOutputs[i];
        for (std::size_t k = 0; k < i; ++k) {
            before = before || kReverseOutputs[k] == source;
        }
        if (!before) {
            return false;
        }
    }
    return true;
}
static_assert(CopiesFollowTheirSources());

// Every output, each by code of its own row; with `with_wgs84` false the
// WGS84 ones are emptied instead.
template <bool with_wgs84, std::size_t... I>
void WriteEvery(AngleParts& parts, OutputTexts& texts, std::index_sequence<I...>) {
    const auto write = [&](auto index) {
        constexpr Output o = kReverseOutputs[decltype(index)::value];
        constexpr Output source = RowOf(o).copy_of;
        if constexpr (!with_wgs84 && ShowsWgs84(o)) {
            texts[o].clear();
        } else if constexpr (source != o) {
            texts[o] = texts[source];  // a copy of the text written before it
        } else {
            WriteText(RowOf(o), parts, texts[o]);
        }
    };
    (write(std::integral_constant<std::size_t, I>{}), ...);
}

// Writes each of `outputs` by its row, a copy from the text written before
// it; with `with_wgs84` false the WGS84 ones are emptied instead.
void WriteChosen(std::span<const Output> outputs, AngleParts& parts, OutputTexts& texts,
                 bool with_wgs84) {
    std::bitset<kOutputCount> written;
    for (const Output o : outputs) {
        const OutputRow& row = RowOf(o);
        if (!with_wgs84 && ShowsWgs84(o)) {
            texts[o].clear();
        } else if (row.copy_of != o && written[IndexOf(row.copy_of)]) {
            texts[o] = texts[row.copy_of];  // a copy of the text written before it
        } else {
            WriteText(row, parts, texts[o]);
        }
        written[IndexOf(o)] = true;
    }
}

}  // namespace

bool LettersRejected(const grids::Grid& grid, std::string_view letters) {
    return RoadsOf(grid).references.LettersRejected(letters);
}

void RunReverseChain(const GridReferenceTexts& reference, ReverseResult& out,
                     const DatumStep& datum) {
    Run(reference, kReverseOutputs, out, datum, [&](AngleParts& parts, bool with_wgs84) {
        constexpr auto every = std::make_index_sequence<kReverseOutputs.size()>();
        if (with_wgs84) {
            WriteEvery<true>(parts, out.texts, every);
        } else {
            WriteEvery<false>(parts, out.texts, every);
        }
    });
}

void RunReverseChain(const GridReferenceTexts& reference, std::span<const Output> outputs,
                     ReverseResult& out, const DatumStep& datum) {
    Run(reference, outputs, out, datum, [&](AngleParts& parts, bool with_wgs84) {
        WriteChosen(outputs, parts, out.texts, with_wgs84);
    });
}

void RunReverseChainAt(double east, double north, std::span<const Output> outputs,
                       ReverseResult& out, const DatumStep& datum) {
    out.decoded = true;
    out.GridEast = east;
    out.GridNorth = north;
    Run([&](Figures& r) { return RunRoadFrom(east, north, datum, out, r); }, datum.Grid(), outputs,
        out,
        [&](AngleParts& parts, bool with_wgs84) {
            WriteChosen(outputs, parts, out.texts, with_wgs84);
        });
}

}  // namespace chains
