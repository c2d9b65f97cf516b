/*
 * Pairs every grid of the table with a projection and a way of reading and writing references.
 * RoadsOf builds the whole set on its first call and afterwards just looks up a grid's place in
 * it. The chains then work through the Projection and References interfaces without knowing which
 * series or lettering lies behind them. The small classes here forward to the geodesy and gridref
 * code, apart from Metres, which does its own reading.
 */
#include "chains/grid_roads.h"

#include "geodesy/transverse_mercator.h"
#include "gridref/irish_reference.h"
#include "gridref/reference_text.h"
#include "numtext/number_parse.h"

#include <array>
#include <memory>
#include <vector>

namespace chains {
namespace {

// The National Grid's projection in the window's own series.
class WindowSeries final : public Projection {
  public:
    explicit WindowSeries(const grids::Grid& grid) : tm_(grid.ellipsoid, grid.projection) {}
    geodesy::Grid Projected(const geodesy::LatLong& local) const override {
        return tm_.Projected(local);
    }
    geodesy::LatLong Unprojected(const geodesy::Grid& grid) const override {
        return tm_.Unprojected(grid);
    }

  private:
    geodesy::WindowProjection tm_;
};

// Every other grid's projection in full precision: Krüger's series.
class FullPrecision final : public Projection {
  public:
    // Takes the grid's figure, where WindowSeries takes its ellipsoid, so a change to one of these
    // fields in the table does not reach the other series.
    explicit FullPrecision(const grids::Grid& grid) : tm_(grid.figure, grid.projection) {}
    geodesy::Grid Projected(const geodesy::LatLong& local) const override {
        return tm_.Projected(local);
    }
    geodesy::LatLong Unprojected(const geodesy::Grid& grid) const override {
        return tm_.Unprojected(grid);
    }

  private:
    geodesy::TransverseMercator tm_;
};

// The National Grid's two letters, in the window's own arithmetic.
class TwoLetters final : public References {
  public:
    bool HasLetters() const override { return true; }
    bool LettersRejected(std::string_view letters) const override {
        return gridref::NGR_Letters_Rejected(letters);
    }
    gridref::EastNorth Decode(std::string_view letters, std::string_view east,
                              std::string_view north) const override {
        return gridref::NGR_to_E_N(letters, east, north);
    }
    void Text(double east, double north, std::string& text) const override {
        gridref::E_N_to_NGR(east, north, text);
    }
};

// The Irish Grid's one letter.
class OneLetter final : public References {
  public:
    bool HasLetters() const override { return true; }
    bool LettersRejected(std::string_view letters) const override {
        return gridref::IrishLettersRejected(letters);
    }
    gridref::EastNorth Decode(std::string_view letters, std::string_view east,
                              std::string_view north) const override {
        return gridref::IrishToEastNorth(letters, east, north);
    }
    void Text(double east, double north, std::string& text) const override {
        gridref::EastNorthToIrish(east, north, text);
    }
};

// No letters: an easting and a northing in metres, each read by the
// leading-number rule as the window reads a figure text.
class Metres final : public References {
  public:
    bool HasLetters() const override { return false; }
    bool LettersRejected(std::string_view) const override { return false; }
    gridref::EastNorth Decode(std::string_view, std::string_view east,
                              std::string_view north) const override {
        const numtext::LeadingNumber e = numtext::ReadLeadingNumber(east);
        const numtext::LeadingNumber n = numtext::ReadLeadingNumber(north);
        // One flag covers the pair: "1e3" beside "250" marks the whole result as written with an
        // exponent.
        return {e.value, n.value, e.written_with_exponent || n.written_with_exponent};
    }
    // The text is cleared because callers reuse their strings, and an earlier run's reference
    // would otherwise remain.
    void Text(double, double, std::string& text) const override { text.clear(); }
};

// The three objects hold no data, so one of each serves all grids with that kind of lettering.
const References& ReferencesOf(const grids::Grid& grid) {
    static const TwoLetters two;
    static const OneLetter one;
    static const Metres metres;
    switch (grid.letters) {
        case grids::Letters::Two:
            return two;
        case grids::Letters::One:
            return one;
        case grids::Letters::None:
            // Leaves the switch for the return below, which also gives the function a result for a
            // value outside the listed cases.
            break;
    }
    return metres;
}

// Makes a new object for each grid, since a projection is built from that grid's own parameters.
std::unique_ptr<const Projection> ProjectionOf(const grids::Grid& grid) {
    if (grid.road == grids::Road::WindowSeries) {
        return std::make_unique<const WindowSeries>(grid);
    }
    return std::make_unique<const FullPrecision>(grid);
}

// The roads of every grid of the table, by its place there.
struct AllRoads {
    // Owns the projections that the entries of roads refer to. They sit on the heap behind
    // unique_ptr, so their addresses hold while roads grows.
    std::array<std::unique_ptr<const Projection>, grids::kGrids.size()> projections;
    std::vector<GridRoads> roads;

    AllRoads() {
        for (std::size_t i = 0; i < grids::kGrids.size(); ++i) {
            projections[i] = ProjectionOf(*grids::kGrids[i]);
            // The projection must already be in its slot, as the entry refers to it. Appending in
            // table order makes a grid's place in roads equal to its place in kGrids.
            roads.push_back({*grids::kGrids[i], *projections[i], ReferencesOf(*grids::kGrids[i])});
        }
    }
};

}  // namespace

const GridRoads& RoadsOf(const grids::Grid& grid) {
    // Initialisation of a local static runs once even when several threads arrive together, and
    // the returned reference stays valid until the program ends.
    static const AllRoads all;
    // The index is not checked against the size, so the grid must be one of the table's.
    return all.roads[grids::IndexOf(grid)];
}

}  // namespace chains
