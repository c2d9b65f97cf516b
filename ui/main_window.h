#pragma once

#include <QMainWindow>
#include <QMargins>
#include <memory>

#include "ui/qt_platform.h"
#include "window/converter.h"

class QAction;

namespace ui {

class ConverterForm;
class GridMenu;
class MapWindow;
class OutputMenus;
class PasteRouter;
class RefusalNotice;
struct PasteSpot;
class TransformationMenu;

// The converter window on Qt. The window model is the single source of
// truth: the user's edits and picks go to it as user actions, and every
// change it reports is mirrored into the widgets with their signals blocked,
// so that writing a widget never raises a second edit.
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: the model makes the window top-most and picks "N" and "W";
    // then the window appears at its place with the focus in LaDeg.
    void Open();
    // Before Open: makes `t` the transformation the window starts with.
    // Returns why it cannot be (OSTN15 with its grids not intact, the file
    // named), and the window then starts with the Helmert shift and the
    // OSTN15 entry disabled; empty when it is chosen.
    std::string StartWith(grids::Transformation t);
    // Before Open: makes `grid` the grid the window starts on, with its
    // default transformation.
    void StartOn(const grids::Grid& grid);

    window::Converter& Model() { return model_; }
    const window::Converter& Model() const { return model_; }
    QWidget* FieldWidget(window::Field f) const;
    QAction* AboutAction() const { return about_; }
    QAction* MapAction() const { return map_; }
    // The map window, once the Map entry first opened it; null before.
    MapWindow* Map() const { return map_window_.get(); }
    QAction* CopyResultsAction() const { return copy_results_; }
    const OutputMenus& Menus() const { return *output_menus_; }
    const TransformationMenu& Transformations() const { return *transformation_menu_; }
    const GridMenu& Grids() const { return *grid_menu_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Connect(window::Field f);
    void Mirror(window::Field f);
    void Paste(window::Field f, const QString& text, const PasteSpot& spot);
    void OpenMap();
    // A position chosen on the map goes in as a paste of its text would.
    void PasteFromMap(const QString& text);
    void PlaceOnScreen();
    void FocusClickOnlyField(int step);
    // Every field says what it is and holds on the grid with the
    // transformation in force.
    void DescribeChoice(const grids::Grid& grid, grids::Transformation t);
    // The reference fields take the lengths and places of the grid's
    // references; the letters field is not there on a grid without letters.
    void FitReferenceFields(const grids::Grid& grid);
    // The accessible description of Lat and Lon, the note of a position in
    // Ireland at its head while it is shown.
    void DescribeWgs84Fields();

    QtPlatform platform_;
    window::Converter model_;
    ConverterForm* form_;
    QAction* about_;
    QAction* map_;
    QAction* copy_results_;
    PasteRouter* paste_router_;
    OutputMenus* output_menus_;
    TransformationMenu* transformation_menu_;
    GridMenu* grid_menu_;
    RefusalNotice* refusal_notice_;
    // While a paste fills fields, their new texts go in as edits that the
    // field's undo can take back.
    bool pasting_ = false;
    QMargins placed_with_;  // the frame margins of the last placement
    std::unique_ptr<MapWindow> map_window_;
};

}  // namespace ui
