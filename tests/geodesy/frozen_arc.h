#pragma once

// The meridional arc and the initial-latitude iteration written out plainly,
// as they stood before the arc's coefficients were split from its latitudes;
// see frozen_arc.cpp.
namespace geodesy_frozen {

double Marc(double bf0, double N, double PHI0, double PHI);
double InitialLat(double North, double n0, double afo, double PHI0, double N, double bfo);

}  // namespace geodesy_frozen
