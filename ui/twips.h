#pragma once

namespace ui {

// The layout is given in twips, 1/1440 inch: 15 twips make one logical pixel
// at 96 dots per inch, and Qt's device-pixel ratio scales logical pixels to
// the screen. A few places fall between pixels (5 twips); they round to the
// nearest pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

}  // namespace ui
