#pragma once

#include <string>

#include "grids/grid_table.h"
#include "grids/transformation.h"
#include "window/field_catalogue.h"

namespace window {

// Foreground colour of a degree, minute or second field.
enum class Colour {
    Default,     // the toolkit's text colour, before the field's first change
    ButtonText,  // value within its range
    Red,         // value outside its range
};

// Read access to what the window shows: the model offers it, and so does the
// Qt binding reading its widgets back.
class WindowView {
  public:
    virtual ~WindowView() = default;
    virtual std::string Text(Field f) const = 0;
    virtual Colour ColourOf(Field f) const = 0;
    virtual int Selected(Field picker) const = 0;  // -1, 0 or 1
    virtual bool Error1Shown() const = 0;
    virtual double GridEast() const = 0;
    virtual double GridNorth() const = 0;
    // The grid and transformation whose figures the window shows.
    virtual const grids::Grid& Grid() const = 0;
    virtual grids::Transformation Transformation() const = 0;
};

}  // namespace window
