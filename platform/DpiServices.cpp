/*
 * Rescales a form by the ratio of a target DPI to the pixels-per-inch stored on it as a dynamic
 * property. The target comes from the caller or from the window's screen, and an unchanged or zero
 * value ends the work early. Otherwise the widget tree is walked recursively through fonts,
 * layouts, size limits and geometry, and the property is updated last. The platform's functions
 * sit behind a replaceable table, and one global record keeps the menu font's size.
 */
#include "platform/DpiServices.h"

#include <QApplication>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstdint>

Q_LOGGING_CATEGORY(lcDpi, "lumo.platform.dpi", QtWarningMsg)

namespace lumo {

namespace {

constexpr const char *kPpiProperty = "lumoPixelsPerInch";

MenuFontRecord g_menuFont; // the screen's menu font as last recorded

bool qtSetAwareness(int kind)
{
    if (kind == 0) {
        if (QCoreApplication::instance())
            return false; // scaling is fixed once the application exists
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        return true;
    }
    return true; // Qt scales per screen on its own
}

int qtDpiForWindow(const QWidget *window)
{
    // A missing window or one without a screen falls back to the primary screen, and with no
    // screen at all to 96.
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

int scaled(int v, int num, int den)
{
    return mulDivRound(v, num, den);
}

QSize scaledLimit(QSize s, int num, int den)
{
    // Zero and QWIDGETSIZE_MAX mean "no limit" and must stay as they are; scaled down, the maximum
    // would turn into a real limit.
    auto one = [&](int v) { return (v <= 0 || v >= QWIDGETSIZE_MAX) ? v : scaled(v, num, den); };
    return {one(s.width()), one(s.height())};
}

void scaleFont(QWidget *w, int num, int den)
{
    QFont f = w->font();
    // A QFont is sized either in pixels or in points and reports -1 for the other, so the unit in
    // use is the one scaled. The pixel size stays at least 1, as setPixelSize refuses zero.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(f.pixelSize(), num, den)));
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * num / den);
    w->setFont(f);
}

void scaleLayout(QLayout *layout, int num, int den)
{
    if (!layout)
        return;
    // Inner layouts first: one without a spacing of its own takes its outer layout's, which must still be
    // the unscaled one then, or the ratio would be applied once per level.
    for (int i = 0; i < layout->count(); ++i)
        scaleLayout(layout->itemAt(i)->layout(), num, den);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(scaled(m.left(), num, den), scaled(m.top(), num, den),
                               scaled(m.right(), num, den), scaled(m.bottom(), num, den));
    // QGridLayout::spacing() returns -1 when its two spacings differ, so the general branch below
    // would pass over such a grid.
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        // A grid may space its rows and columns differently.
        if (const int h = grid->horizontalSpacing(); h > 0)
            grid->setHorizontalSpacing(scaled(h, num, den));
        if (const int v = grid->verticalSpacing(); v > 0)
            grid->setVerticalSpacing(scaled(v, num, den));
    } else if (layout->spacing() > 0) {
        layout->setSpacing(scaled(layout->spacing(), num, den));
    }
}

void scaleWidget(QWidget *w, int num, int den, bool isForm)
{
    // Children come before their parent: a child font that takes its size from the parent must
    // still see the unscaled size, or the ratio would apply twice. Child windows are skipped,
    // because each form has a pixels-per-inch property of its own that this walk would not update.
    for (QObject *child : w->children()) {
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
            scaleWidget(cw, num, den, false);
    }
    // A child without a font of its own inherits its parent's; setting one here would cut that
    // link.
    if (isForm || w->testAttribute(Qt::WA_SetFont))
        scaleFont(w, num, den);
    scaleLayout(w->layout(), num, den);
    w->setMinimumSize(scaledLimit(w->minimumSize(), num, den));
    w->setMaximumSize(scaledLimit(w->maximumSize(), num, den));
    const QRect g = w->geometry();
    // A form's position is its place on the screen and is kept, while a child's position is
    // relative to its parent and has to scale with it.
    if (isForm)
        w->resize(scaled(g.width(), num, den), scaled(g.height(), num, den));
    else
        w->setGeometry(scaled(g.x(), num, den), scaled(g.y(), num, den), scaled(g.width(), num, den),
                       scaled(g.height(), num, den));
    const QMetaObject *meta = w->metaObject();
    // The name must be spelled in Qt's normalized form, without spaces, to be found. The method
    // runs before this function returns and gets the target DPI first, then the former one.
    if (meta->indexOfMethod("changeScale(int,int)") >= 0)
        QMetaObject::invokeMethod(w, "changeScale", Qt::DirectConnection, Q_ARG(int, num), Q_ARG(int, den));
}

} // namespace

DpiPlatform qtDpiPlatform()
{
    return {true, qtSetAwareness, qtDpiForWindow};
}

DpiPlatform &dpiPlatform()
{
    // Built at the first call and returned by reference, so a function replaced by a caller is
    // used by every later call.
    static DpiPlatform platform = [] {
        DpiPlatform p = qtDpiPlatform();
        qCDebug(lcDpi) << (p.dpiForWindow ? "GetDpiForWindow Ok" : "GetDpiForWindow fail");
        return p;
    }();
    return platform;
}

int mulDivRound(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product is taken in 64 bits, as two ints can overflow 32. For 9 * 144 / 96 it is 1296;
    // adding half the divisor, 48, gives 1344, and 1344 / 96 is 14, the rounded 13.5. The sign is
    // put back afterwards, so -13.5 becomes -14.
    const std::int64_t product = std::int64_t(value) * numerator;
    const std::int64_t half = std::abs(std::int64_t(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(denominator));
    return int(negative ? -magnitude : magnitude);
}

std::optional<int> formScaleTarget(int dpi, int presentPpi, int windowDpiValue)
{
    if (dpi == 0)
        dpi = windowDpiValue;
    const int target = int(std::uint16_t(dpi));
    // presentPpi later serves as the divisor, so zero has to be refused here.
    if (target == presentPpi || target == 0 || presentPpi == 0)
        return std::nullopt;
    return target;
}

MenuFontRecord scaledMenuFont(MenuFontRecord record, int newPpi, int oldPpi)
{
    // A record already at newPpi is left alone, so a repeated call does not enlarge the font
    // again.
    if (record.pixelsPerInch == newPpi)
        return record;
    record.size = mulDivRound(record.size, newPpi, oldPpi);
    record.pixelsPerInch = newPpi;
    return record;
}

int formPixelsPerInch(const QWidget *form)
{
    // The property does not exist until scaleFormToDPI has stored it, so a fresh form counts as
    // 96.
    const QVariant v = form ? form->property(kPpiProperty) : QVariant();
    return v.isValid() ? v.toInt() : 96;
}

} // namespace lumo

void setDpiAwareness(int kind, const lumo::DpiPlatform &platform)
{
    if (!platform.libraryLoaded) {
        qCDebug(lcDpi) << "SHCore dll load fail";
        return;
    }
    if (!platform.setProcessDpiAwareness) {
        qCDebug(lcDpi) << "SetProcessDpiAwareness not assigned";
        return;
    }
    // The range is tested first, so the platform function is never called with an unknown kind.
    const bool ok = kind >= 0 && kind <= 2 && platform.setProcessDpiAwareness(kind);
    qCDebug(lcDpi) << (ok ? "SetProcessDpiAwareness success" : "SetProcessDpiAwareness fail");
}

void setDpiAwareness(int kind)
{
    setDpiAwareness(kind, lumo::dpiPlatform());
}

int windowDpi(const QWidget *window, const lumo::DpiPlatform &platform)
{
    return platform.dpiForWindow ? platform.dpiForWindow(window) : 96;
}

int windowDpi(const QWidget *window)
{
    return windowDpi(window, lumo::dpiPlatform());
}

void scaleFormToDPI(QWidget *form, int dpi)
{
    if (!form)
        return;
    // The window's own DPI is queried only for a dpi of 0; in the other case formScaleTarget does
    // not look at that argument.
    const int present = lumo::formPixelsPerInch(form);
    const auto target = lumo::formScaleTarget(dpi, present, dpi == 0 ? windowDpi(form) : 0);
    if (!target)
        return;
    lumo::scaleWidget(form, *target, present, true);
    // Stored after scaling, so that a second call with the same DPI finds nothing to do and later
    // ratios start from this value.
    form->setProperty(lumo::kPpiProperty, *target);

    const auto *main = qobject_cast<QMainWindow *>(form);
    // The menu font is shared by the whole application, so only a main window without a parent
    // moves it, and only when the record is not yet at the target.
    if (main && !main->parentWidget() && lumo::g_menuFont.pixelsPerInch != *target) {
        QFont menuFont = QApplication::font("QMenu");
        // pointSize() is -1 for a font sized in pixels; the recorded size is then used instead.
        lumo::g_menuFont.size = menuFont.pointSize() > 0 ? menuFont.pointSize() : lumo::g_menuFont.size;
        lumo::g_menuFont = lumo::scaledMenuFont(lumo::g_menuFont, *target, present);
        menuFont.setPointSize(lumo::g_menuFont.size);
        QApplication::setFont(menuFont, "QMenu");
    }
}
