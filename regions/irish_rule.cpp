/*
 * Answers by trying the outline's edges and arcs without an index. OutlineOf turns the rings into
 * arcs once, and ClassifyByOutline then tests Irish land, other land and last the nearest coasts.
 * An Outline holds its rings as spans, so the vertices must outlive it.
 */
#include "regions/irish_rule.h"

#include <algorithm>

namespace regions {
namespace {

double NearestOf(const std::vector<Arc>& arcs, UnitVector p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Arc& arc : arcs) {
        nearest = std::min(nearest, ChordSquaredToArc(arc, p));
    }
    return nearest;
}

}  // namespace

bool OnLandOf(Rings rings, LatLon p) {
    bool inside = false;
    for (const Ring ring : rings) {
        // Comparing k + 1 keeps an empty ring out of the loop, where size() - 1 would wrap round.
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            inside ^= CrossesEastOf(ring[k], ring[k + 1], p);
        }
    }
    return inside;
}

std::vector<Arc> ArcsOf(Rings rings) {
    std::vector<Arc> arcs;
    for (const Ring ring : rings) {
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            arcs.push_back(ArcBetween(UnitVectorOf(ring[k].lat, ring[k].lon),
                                      UnitVectorOf(ring[k + 1].lat, ring[k + 1].lon)));
        }
    }
    return arcs;
}

double ReachChordSquared() {
    // 50000 / 6384369.9 is about 0.00783 radians, a squared chord of about 0.0000613.
    return ChordSquaredOfAngle(kIrishWatersReach / kSphereRadius);
}

Outline OutlineOf(Rings irish, Rings other) {
    return {irish, other, ArcsOf(irish), ArcsOf(other)};
}

IrishPlace ClassifyByOutline(const Outline& outline, double reach_chord_squared, double lat,
                             double lon) {
    if (!kOutlineBox.Contains(lat, lon)) {
        return IrishPlace::NotIrish;
    }
    const LatLon p{lat, lon};
    if (OnLandOf(outline.irish, p)) {
        return IrishPlace::OnLand;
    }
    // Has to precede the distances, which cannot tell on which side of a coast `p` lies.
    if (OnLandOf(outline.other, p)) {
        return IrishPlace::NotIrish;
    }
    const UnitVector v = UnitVectorOf(lat, lon);
    const NearestCoasts nearest{NearestOf(outline.irish_arcs, v), NearestOf(outline.other_arcs, v)};
    return IrishWaters(nearest, reach_chord_squared) ? IrishPlace::AtSea : IrishPlace::NotIrish;
}

}  // namespace regions
