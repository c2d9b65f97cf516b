#pragma once

#include <string_view>

#include "geodesy/roads.h"
#include "ostn15/grids.h"

// OSTN15 and OSGM15 on the decoded grids: ETRS89 and OSGB36 latitude and
// longitude each way by the OSTN15 grid, ellipsoidal and ODN heights each way
// by the OSGM15 geoid. Positions are geodesy::LatLong in decimal degrees,
// north and east positive; heights in metres.
namespace ostn15 {

enum class Status {
    kConverted,
    kOutsideGrid,   // the position lies outside the OSTN15 grid
    kOutsideGeoid,  // outside the OSGM15 geoid, or on one of its cells with no data
    kNoFigure,      // the grid gave none: the inverse shift found no position
                    // within its steps, or the grid's file did not inflate when
                    // first used (which a checked file cannot do)
};

// "outside the OSTN15 grid", "outside the OSGM15 geoid"; empty when converted
// and for kNoFigure, which is no fault of the position's place.
std::string_view StatusText(Status status);

// A position on the other datum. Unless converted, both figures are NaN: a
// point outside the grid never gets a position without the shift.
struct Shifted {
    Status status;
    geodesy::LatLong position;
};

// A height on the other height reference; NaN unless converted.
struct Height {
    Status status;
    double metres;
};

// The conversions on one process's Grids. It holds nothing but the grids'
// address and changes nothing, so one transformer serves every thread. A
// point outside a grid is a status, not an exception, since a batch may hold
// many.
class Transformer {
  public:
    // `grids` must outlive the transformer.
    explicit Transformer(const Grids& grids) : grids_(&grids) {}

    // By the OSTN15 grid (its inverse for ETRS89 to OSGB36).
    Shifted ToOsgb36(const geodesy::LatLong& etrs89) const;
    Shifted ToEtrs89(const geodesy::LatLong& osgb36) const;

    // By the OSGM15 geoid undulation N at the ETRS89 position:
    // ODN height = ellipsoidal height - N, and back.
    Height ToOdn(const geodesy::LatLong& etrs89, double ellipsoidal_height) const;
    Height ToEllipsoidal(const geodesy::LatLong& etrs89, double odn_height) const;

  private:
    const Grids* grids_;
};

}  // namespace ostn15
