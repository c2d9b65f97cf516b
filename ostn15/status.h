#pragma once

#include "geodesy/roads.h"

// How a conversion on a grid ended, and its figures.
namespace ostn15 {

enum class Status {
    kConverted,
    kOutsideGrid,   // the position lies outside the OSTN15 grid
    kOutsideGeoid,  // outside the OSGM15 geoid, or on one of its cells with no data
    kNoFigure,      // the grid gave none: the inverse shift found no position
                    // within its steps, or the grid's file did not inflate when
                    // first used (which a checked file cannot do)
};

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

}  // namespace ostn15
