#pragma once

// Whether a WGS84 position (taken as ETRS89; latitude and longitude in
// degrees) belongs to the island of Ireland, and so to its grids rather than
// the National Grid.
//
// A position is Irish when it lies on the land of Ireland or one of its
// islands by the land outline (data/map/), Northern Ireland and Rathlin
// Island included; or when it lies at sea, the nearest coast of all the
// outline's land is Ireland's, and that coast is no more than
// kIrishWatersReach (50 km) away on the sphere of kSphereRadius
// (regions/irish_waters.h). Great Britain, the Isle of Man, the Channel
// Islands, France, the sea nearer their coasts or farther than 50 km from
// Ireland's, anything beyond the outline's box and any coordinate that is
// not finite are not Irish.
//
// The answer is that of the rule itself, found through an index made from
// the outline when the program is built (regions/irish_index.h): most
// positions are answered by one cell of a raster, and only those near where
// the answer changes run the rule, on the few coasts that can decide it.
namespace regions {

enum class IrishPlace {
    NotIrish,
    OnLand,  // on the land of the island of Ireland or one of its islands
    AtSea,   // at sea, nearest Ireland's coast, within kIrishWatersReach of it
};

IrishPlace WhereInIreland(double lat, double lon);

// WhereInIreland(lat, lon) != IrishPlace::NotIrish, without telling land from
// sea where that is not needed for the answer.
bool InIreland(double lat, double lon);

}  // namespace regions
