#pragma once
// The DPI services: the process-wide DPI awareness set once at start, the DPI of one window, and the routine
// with which every window and dialog rescales itself to a DPI. They sit on Qt's high-DPI support: geometry is
// in device-independent pixels, so on an ordinary screen every window reports 96 and nothing is rescaled.
// Diagnostic strings go to the logging category "lumo.platform.dpi", which is off by default.
#include <QLoggingCategory>
#include <functional>
#include <optional>

class QWidget;

Q_DECLARE_LOGGING_CATEGORY(lcDpi)

namespace lumo {

// The platform functions the services use, each absent when the platform does not offer it.
struct DpiPlatform {
    // The awareness library could be loaded.
    bool libraryLoaded = true;
    // Sets the process's DPI awareness; true for success.
    std::function<bool(int kind)> setProcessDpiAwareness;
    // The DPI of one window.
    std::function<int(const QWidget *window)> dpiForWindow;
};

// The platform of this process (Qt); tests may replace its functions and restore them.
DpiPlatform &dpiPlatform();
// The Qt backend: awareness 1 and 2 are Qt's own per-screen scaling (always in effect); 0 turns scaling off,
// which only succeeds before the application object exists. A window's DPI is its screen's logical DPI.
DpiPlatform qtDpiPlatform();

// Multiply then divide, rounded to the nearest integer with halves away from zero.
int mulDivRound(int value, int numerator, int denominator);

// What scaleFormToDPI does to a form now at `presentPpi` when asked for `dpi`: nothing, or the new
// pixels-per-inch. A dpi of 0 means the window's own DPI (`windowDpi`); the value is taken as a 16-bit
// number.
std::optional<int> formScaleTarget(int dpi, int presentPpi, int windowDpiValue);

// The recorded menu font: its size in points and the pixels-per-inch it was recorded at.
struct MenuFontRecord {
    int size = 9;
    int pixelsPerInch = 96;
};
// The menu font record after the main form moved to `newPpi` from `oldPpi`.
MenuFontRecord scaledMenuFont(MenuFontRecord record, int newPpi, int oldPpi);

// A form's present pixels-per-inch (96 until it has been scaled).
int formPixelsPerInch(const QWidget *form);

} // namespace lumo

// Sets the process-wide DPI awareness (0 unaware, 1 system aware, 2 per monitor); other kinds fail.
void setDpiAwareness(int kind);
void setDpiAwareness(int kind, const lumo::DpiPlatform &platform);

// The DPI of a window, 96 when the platform cannot tell.
int windowDpi(const QWidget *window);
int windowDpi(const QWidget *window, const lumo::DpiPlatform &platform);

// Rescales a form (its children's positions, sizes and fonts) from its present pixels-per-inch to `dpi`
// (0: the window's own DPI). Controls with a Q_INVOKABLE changeScale(int newDpi, int oldDpi) scale their own
// settings too. When the form is the application's main window, the menu font follows.
void scaleFormToDPI(QWidget *form, int dpi);
