// Places on and around the island of Ireland, each answered by the index
// and by the rule over the whole outline.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "regions/ireland.h"
#include "regions/irish_index.h"

namespace {

using regions::IrishPlace;

// Each row gives a point in degrees, north and east positive, and the single answer that
// WhereInIreland, InIreland and the rule over the outline must all agree with. The name serves
// only to label a failure.
struct Place {
    const char* name;
    double lat, lon;
    IrishPlace expected;
};

// Expectations follow the outline, not the real ground: Tory Island is land but AtSea, because no
// polygon holds it. Some rows come in pairs on either side of a decision. The points 48 and 52 km
// south of Cork's coast straddle the 50 km reach, and the two in the North Channel swap which
// coast is 8 km away and which 15 km. Moving such a point can leave its boundary untested.
const Place kPlaces[] = {
    // On the island, both sides of the border.
    {"Dublin, O'Connell Street", 53.3498, -6.2603, IrishPlace::OnLand},
    {"Belfast City Hall", 54.5964, -5.9301, IrishPlace::OnLand},
    {"Cork", 51.8985, -8.4756, IrishPlace::OnLand},
    {"Galway, Eyre Square", 53.2743, -9.0490, IrishPlace::OnLand},
    {"Malin Head", 55.37, -7.37, IrishPlace::OnLand},
    {"Mizen Head", 51.453, -9.81, IrishPlace::OnLand},
    {"Antrim, on Lough Neagh's shore", 54.70, -6.26, IrishPlace::OnLand},
    {"Derry/Londonderry", 54.9966, -7.3086, IrishPlace::OnLand},
    {"Lifford, Donegal, across the Foyle from Strabane", 54.834, -7.48, IrishPlace::OnLand},
    {"Strabane, Tyrone", 54.827, -7.46, IrishPlace::OnLand},
    {"Pettigo, on the border", 54.547, -7.832, IrishPlace::OnLand},
    // Islands the outline holds: Rathlin is a polygon of the United Kingdom.
    {"Rathlin Island", 55.29, -6.19, IrishPlace::OnLand},
    {"Inishmore, Aran Islands", 53.12, -9.72, IrishPlace::OnLand},
    // Islands it does not hold, and the sea by Ireland's coasts.
    {"Tory Island, 12 km off Donegal", 55.265, -8.23, IrishPlace::AtSea},
    {"Great Blasket", 52.10, -10.53, IrishPlace::AtSea},
    {"Copeland Islands", 54.67, -5.53, IrishPlace::AtSea},
    {"30 km west of Galway Bay", 53.15, -10.2, IrishPlace::AtSea},
    {"North Channel, 8 km off Antrim, 15 km off Kintyre", 55.236, -5.975, IrishPlace::AtSea},
    {"48 km south of Cork's coast", 51.19, -8.4, IrishPlace::AtSea},
    {"44 km west of the Beara peninsula", 51.6, -10.9, IrishPlace::AtSea},
    // Great Britain and its neighbours.
    {"Isle of Man", 54.23, -4.55, IrishPlace::NotIrish},
    {"Anglesey", 53.27, -4.35, IrishPlace::NotIrish},
    {"Mull of Kintyre", 55.31, -5.74, IrishPlace::NotIrish},
    {"Islay", 55.78, -6.25, IrishPlace::NotIrish},
    {"Sanda Island, not in the outline: sea 3 km off Kintyre", 55.283, -5.583,
     IrishPlace::NotIrish},
    {"Stranraer", 54.90, -5.02, IrishPlace::NotIrish},
    {"Liverpool", 53.41, -2.98, IrishPlace::NotIrish},
    {"London", 51.5074, -0.1278, IrishPlace::NotIrish},
    {"St Mary's, Isles of Scilly", 49.922, -6.291, IrishPlace::NotIrish},
    {"Jersey", 49.21, -2.13, IrishPlace::NotIrish},
    {"Calais", 50.95, 1.86, IrishPlace::NotIrish},
    // The sea nearer another coast, or too far from Ireland's.
    {"North Channel, 8 km off Kintyre, 15 km off Antrim", 55.272, -5.886, IrishPlace::NotIrish},
    {"Irish Sea, 36 km from Ireland but 18 km from Man", 54.2, -5.0, IrishPlace::NotIrish},
    {"middle of the Irish Sea", 53.8, -5.0, IrishPlace::NotIrish},
    {"52 km south of Cork's coast", 51.145, -8.4, IrishPlace::NotIrish},
    {"51 km west of Mayo, inside the outline's box", 53.4, -10.95, IrishPlace::NotIrish},
    {"100 km west of Ireland, beyond the box", 53.4, -11.6, IrishPlace::NotIrish},
    {"north of the box", 62.0, -7.0, IrishPlace::NotIrish},
};

// Takes the rings from the index, so these tests need no outline file at run time.
regions::Outline TheOutline() {
    const auto& index = regions::index::TheIrishIndex();
    return regions::OutlineOf(index.irish_rings, index.other_rings);
}

TEST(WhereInIreland, PlacesOnAndAroundTheIsland) {
    const regions::Outline outline = TheOutline();
    const double reach = regions::ReachChordSquared();
    for (const Place& place : kPlaces) {
        // Adds the place's name to any failure in this pass; the expectations do not stop the
        // loop, so one run reports every wrong row.
        SCOPED_TRACE(place.name);
        EXPECT_EQ(regions::WhereInIreland(place.lat, place.lon), place.expected);
        // InIreland does not tell land from sea, so both OnLand and AtSea expect true.
        EXPECT_EQ(regions::InIreland(place.lat, place.lon), place.expected != IrishPlace::NotIrish);
        // Helps to place a failure: if only this passes, the indexed answer is at fault; if all
        // three fail, look at the row or the outline.
        EXPECT_EQ(regions::ClassifyByOutline(outline, reach, place.lat, place.lon), place.expected);
    }
}

TEST(WhereInIreland, CoordinatesThatAreNotFiniteAreNotIrish) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The table above expects OnLand for this point, so when it supplies one coordinate, only the
    // other, non-finite one can make the answer NotIrish.
    const double dublin_lat = 53.3498, dublin_lon = -6.2603;
    // NaN stands in each coordinate alone and then in both, since every ordered comparison with
    // NaN is false and a bounds test can let it through, depending on how it is phrased. The
    // infinities have either sign and lie outside any finite box.
    for (const auto& [lat, lon] :
         {std::pair{nan, dublin_lon}, std::pair{dublin_lat, nan}, std::pair{nan, nan},
          std::pair{inf, dublin_lon}, std::pair{dublin_lat, -inf}}) {
        EXPECT_EQ(regions::WhereInIreland(lat, lon), IrishPlace::NotIrish) << lat << ", " << lon;
        EXPECT_FALSE(regions::InIreland(lat, lon)) << lat << ", " << lon;
    }
}

}  // namespace
