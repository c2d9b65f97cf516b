#pragma once

#include <optional>

#include "geodesy/roads.h"
#include "grids/grid_table.h"

namespace chains {

// The datum step of both roads: WGS84 to the datum of a grid (OSGB36, TM75)
// on the forward chain, and back to WGS84 on the reverse. The chains take it
// as an argument, so that a run chooses its grid and transformation; the
// step names both. A step defined on a grid or an area gives no position
// (nullopt) for one outside it: its own outcome, neither a figure nor a
// failure. Throws errors::ComputationError where the step cannot give a
// finite position.
class DatumStep {
  public:
    virtual ~DatumStep() = default;
    virtual std::optional<geodesy::LatLong> ToLocal(const geodesy::LatLong& wgs84) const = 0;
    virtual std::optional<geodesy::LatLong> ToWgs84(const geodesy::LatLong& local) const = 0;
    // Whether the forward chain projects the local position as shown, to 7
    // decimals (the window's Helmert road on the National Grid), or the
    // step's unrounded position (OSTN15, as Ordnance Survey defines the
    // National Grid, and every other grid).
    virtual bool ProjectsShownPosition() const = 0;
    virtual const grids::Grid& Grid() const = 0;
    virtual grids::Transformation Transformation() const = 0;
};

// The National Grid's published seven-parameter Helmert set and its
// negation: the window's datum step, defined everywhere, projecting the
// shown position.
const DatumStep& HelmertDatum();

// The step of a transformation that reads no file: the National Grid's
// Helmert shift (as HelmertDatum); the Irish Grid's Helmert set EPSG:1953
// or the OSi/OSNI polynomial (the default); for a grid drawn on ETRS89
// (Irish Transverse Mercator) none at all, WGS84 taken as ETRS89 being the
// grid's own datum. OSTN15 reads its grids: Ostn15Datum.
const DatumStep& DatumStepOf(const grids::Grid& grid, grids::Transformation t);

}  // namespace chains
