#pragma once

// Great-circle distances on the unit sphere between a position and an arc of
// a coast, measured as squared chords: the squared straight-line distance
// (2 sin(θ/2))² between two points θ radians apart, which grows with θ and
// needs no arc sine, so that the nearest coast can be found by comparing
// chords. Pure functions of doubles.
namespace regions {

struct UnitVector {
    double x;
    double y;
    double z;
};

// The position at latitude and longitude in degrees, as a vector from the
// centre of the unit sphere: x towards 0° E on the equator, z to the north
// pole.
UnitVector UnitVectorOf(double lat, double lon);

// The shorter great-circle arc from `a` to `b` (two distinct points less
// than half a turn apart), with what the distance to it needs worked out
// once: its pole, and the directions along it at each end, pointing into it.
struct Arc {
    UnitVector a;
    UnitVector b;
    UnitVector pole;    // a × b, to unit length
    UnitVector into_a;  // pole × a: along the arc at a, towards b
    UnitVector into_b;  // b × pole: along the arc at b, towards a
};

Arc ArcBetween(UnitVector a, UnitVector b);

// The squared chord between two points.
double ChordSquaredBetween(UnitVector u, UnitVector v);

// The squared chord from `p` to the nearest point of the arc: to the foot
// of the perpendicular great circle where that lies on the arc, else to the
// nearer end.
double ChordSquaredToArc(const Arc& arc, UnitVector p);

// Between squared chords and angles in radians, either way.
double ChordSquaredOfAngle(double angle);
double AngleOfChordSquared(double chord_squared);

}  // namespace regions
