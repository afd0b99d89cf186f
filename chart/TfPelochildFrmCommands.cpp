// The chart window's whole-chart commands: autoscale, the scale and title dialogs, copy, print and save.
#include "chart/TfPelochildFrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/LimitEdit.h"
#include "chart/OpenedFileList.h"
#include "chart/PageFit.h"
#include "chart/TfPeloScaleFrm.h"
#include "chart/TfPelotitlefrm.h"
#include "controls/ErrorMessage.h"
#include "controls/TSideToolbar.h"
#include "controls/WindowButtons.h"
#include "platform/ImageFile.h"
#include "render/Autoscale.h"
#include "render/ChartVector.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <exception>

namespace {

// fn with its extension (after the last dot of the file name part) replaced by ext.
QString withExtension(const QString &fn, const QString &ext)
{
    // Both separators count, so a dot in a folder name is not taken for the extension: "a.b/chart"
    // has its dot at 1 and its slash at 3, and becomes "a.b/chart.png", while "a.b/chart.bmp"
    // loses ".bmp" first. A name without a dot gives -1, which cannot exceed slash.
    const int slash = std::max(fn.lastIndexOf('/'), fn.lastIndexOf('\\'));
    const int dot = fn.lastIndexOf('.');
    const QString base = dot > slash ? fn.left(dot) : fn;
    return base + ext;
}

// Writes image to fn in format, replacing an existing file only once the new one is complete. A failure
// leaves its reason in *reason (when given).
bool writeImageAtomically(const QImage &image, const QString &fn, const char *format, QString *reason)
{
    // Each failure exit goes through here, so reason may be nullptr, as it is from saveAsJpeg and
    // saveAsPng.
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (image.isNull())
        return fail(QCoreApplication::translate("TfPelochildFrm", "there is no chart image to write"));
    // RGB888 has no alpha channel, so JPEG and PNG are written from the same kind of pixels. The
    // conversion yields a separate image and leaves the caller's as it was.
    if (const std::optional<QString> why =
            lumo::writeImageFile(image.convertToFormat(QImage::Format_RGB888), fn, format))
        return fail(*why);
    return true;
}

// An image writer: fn's extension becomes "." + ext ("jpg" or "png"), then the image is written.
bool saveImage(const QImage &bitmap, QString &fn, const QString &ext, QString *reason)
{
    // fn is the caller's string and keeps the new extension even when the write then fails:
    // "Chart.JPG" comes back as "Chart.jpg".
    fn = withExtension(fn, QLatin1Char('.') + ext);
    return writeImageAtomically(bitmap, fn, ext == QLatin1String("jpg") ? "jpg" : "png", reason);
}

// Takes ext without its dot. An empty ext selects the wording for a name that has no type at all.
QString unknownTypeReason(const QString &ext)
{
    const QString type =
        ext.isEmpty() ? QCoreApplication::translate("TfPelochildFrm", "a name without a file type")
                      : QCoreApplication::translate("TfPelochildFrm", "the file type \".%1\"").arg(ext);
    return QCoreApplication::translate("TfPelochildFrm",
                                       "cannot save as %1; save as .dat, .csv, .jpg, .png, .svg or .pdf")
        .arg(type);
}

// Writes the chart as a vector document of the window's size, replacing an existing file only once the new
// one is complete. A failure leaves its reason in reason.
bool writeVectorAtomically(const QString &fn, lumo::VectorFormat format, QSize size, TLVRender &render,
                           TLVFile &lv, float scale, const QFont &font, QString &reason)
{
    // The document is built whole in memory before the file is touched, so a chart that cannot be
    // drawn leaves an existing file alone.
    const std::optional<QByteArray> bytes = lumo::chartVector(format, size, render, lv, scale, font);
    if (!bytes) {
        reason = QCoreApplication::translate("TfPelochildFrm", "cannot write the document");
        return false;
    }
    if (const std::optional<QString> why = lumo::writeWholeFile(*bytes, fn)) {
        reason = *why;
        return false;
    }
    return true;
}

} // namespace

// Sender doubles as the repaint switch: with nullptr only the view setting changes, and the caller
// has to repaint.
void TfPelochildFrm::btnScaleAutoClick(QObject *Sender)
{
    if (!lvFile)
        return;
    const double margin = frenderOption ? frenderOption->scalemargin : 0.1;
    lumo::autoscaleSetting(renderSetting, *lvFile, margin);
    if (Sender)
        update();
}

void TfPelochildFrm::btnScaleClick(QObject *)
{
    if (!lvFile)
        return;
    // The dialog is a shared instance, so every value is loaded before it is shown. Nothing is
    // written back before it is accepted, which makes Cancel leave the view and the limit
    // untouched.
    TfPeloScaleFrm *dialog = TfPeloScaleFrm::instance();
    lumo::ScaleDialogValues v;
    v.vswrRef = renderSetting.scale[lvrtVSWR].refLevel;
    v.vswrScale = renderSetting.scale[lvrtVSWR].perDiv;
    v.rlRef = renderSetting.scale[lvrtRL].refLevel;
    v.rlScale = renderSetting.scale[lvrtRL].perDiv;
    v.limitDraw = renderSetting.limitDraw;
    // The limit value belongs to the measurement, while limitDraw and the scales belong to this
    // window's view.
    v.limit = lvFile->dataTrail.limit;
    v.legendDraw = renderSetting.legendDraw;
    v.markerTableDraw = renderSetting.markerTableDraw;
    dialog->setValues(v);
    lumo::centerDialogOn(dialog, this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const lumo::ScaleDialogValues r = dialog->values();
    renderSetting.legendDraw = r.legendDraw;
    renderSetting.markerTableDraw = r.markerTableDraw;
    renderSetting.scale[lvrtVSWR].refLevel = r.vswrRef;
    renderSetting.scale[lvrtVSWR].perDiv = r.vswrScale;
    renderSetting.scale[lvrtRL].refLevel = r.rlRef;
    renderSetting.scale[lvrtRL].perDiv = r.rlScale;
    renderSetting.limitDraw = r.limitDraw;
    // NaN from the dialog stands for no number. It becomes an empty optional, and editedLimit
    // settles the result from that and the limit held so far.
    const std::optional<double> typedLimit =
        std::isnan(r.limit) ? std::nullopt : std::optional<double>(r.limit);
    lvFile->dataTrail.limit = lumo::editedLimit(lvFile->dataTrail.limit, typedLimit);
    update();
}

void TfPelochildFrm::btnTitleClick(QObject *)
{
    if (!lvFile)
        return;
    TfPelotitlefrm *dialog = TfPelotitlefrm::instance();
    // Both texts are read from the measurement each time, since the shared dialog may still hold
    // another chart's titles.
    dialog->edTitle->setText(lumo::titleOf(*lvFile));
    dialog->edSubtitle->setText(lumo::subTitleOf(*lvFile));
    lumo::centerDialogOn(dialog, this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    lumo::setTitles(*lvFile, dialog->edTitle->text(), dialog->edSubtitle->text());
    update();
}

void TfPelochildFrm::mnuCopyClick(QObject *)
{
    if (!lvFile)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A selected text item takes precedence over the chart picture. Its text must be read before
    // clearSelection, because fsel is the index into the items.
    if (fsel != lvriNone) {
        clipboard->setText(lumo::toQString(flvRender->items[fsel].str));
        clearSelection();
    } else {
        // The copied picture has a fixed size, whatever the window's: 1347 x 716 pixels at factor
        // 1.0.
        clipboard->setImage(getChartBitmap(1347, 716, 1.0));
    }
    update();
}

void TfPelochildFrm::PrintImage()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    lumo::keepCloseButtonOnly(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printChart(printer);
}

bool TfPelochildFrm::printChart(QPrinter &printer)
{
    const QImage bitmap = getChartBitmap(0, 0, 1.0);
    bool ok = false;
    QPainter painter;
    // The painter is started only when there is a picture, so a window without a measurement sends
    // nothing to the printer.
    if (!bitmap.isNull() && painter.begin(&printer)) {
        const QSize size =
            lumo::fitToPage(bitmap.width(), bitmap.height(), printer.width(), printer.height());
        if (!size.isEmpty()) {
            painter.drawImage(QRect(QPoint(0, 0), size), bitmap);
            ok = true;
        }
        // end() stands first so that it runs even when nothing was drawn. Success needs both the
        // drawing and the proper end of the print job.
        ok = painter.end() && ok;
    }
    update();
    return ok;
}

// Every branch leaves its outcome in ok and, where it knows one, a reason; exceptions are turned
// into the same pair, so a single error box at the end serves all file types. A window without a
// measurement answers false with no message.
bool TfPelochildFrm::saveToFile(const QString &fn)
{
    if (!lvFile)
        return false;
    // Only the part after the last dot counts, in lower case: "run.1.CSV" gives "csv".
    const QString ext = QFileInfo(fn).suffix().toLower();
    bool ok = false;
    QString reason;
    try {
        // Writing over the file of another open window would leave that window showing (and later saving)
        // what is no longer on disk.
        if (const TfPelochildFrm *owner = openedFileList().windowOf(fn); owner && owner != this) {
            reason = tr("the file is open in another window; close that window first");
        } else if (ext == QLatin1String("dat")) {
            // Taken before the save, because the list entry to drop is the one under the name held
            // until now.
            const QString oldName = lumo::fileNameOf(*lvFile);
            ok = lumo::saveMeasurement(*lvFile, fn);
            // A failed save keeps the window registered under the name it still has.
            if (ok) {
                // The entry is removed only if it is this window's own; another window may be
                // registered under that name.
                if (openedFileList().windowOf(oldName) == this)
                    openedFileList().remove(oldName);
                openedFileList().add(fn, this);
            }
        } else if (ext == QLatin1String("csv")) {
            ok = lumo::saveCsv(*lvFile, fn, renderSetting.drawType == lvrtVSWR);
        } else if (ext == QLatin1String("jpg") || ext == QLatin1String("png")) {
            const QImage bitmap = getChartBitmap(0, 0, 1.0);
            QString target = fn;
            // saveImage rewrites the extension, so it gets a copy: "Chart.PNG" is written as
            // "Chart.png", while the error box still names fn as it was given.
            ok = saveImage(bitmap, target, ext, &reason);
        } else if (const auto vector = lumo::vectorFormatOf(ext)) {
            // The scale is relative to 96 pixels per inch, so a screen with 144 gives 1.5.
            const float scale = static_cast<float>(lumo::pixelsPerInch(this) / 96.0);
            ok = writeVectorAtomically(fn, *vector, QSize(chartWidth(), height()), *flvRender, *lvFile, scale,
                                       font(), reason);
        } else {
            reason = unknownTypeReason(QFileInfo(fn).suffix());
        }
    } catch (const lumo::FileError &error) {
        // ok is reset because an exception can also come after a successful write, for instance
        // while the window is being registered.
        ok = false;
        reason = QString::fromLocal8Bit(error.reason());
    } catch (const std::exception &error) {
        ok = false;
        reason = QString::fromLocal8Bit(error.what());
    }
    if (!ok) {
        // saveMeasurement and saveCsv answer only true or false, so a plain false from them
        // arrives here without a reason.
        if (reason.isEmpty())
            reason = tr("the file could not be written");
        lumo::showErrorBox(this, window()->windowTitle(),
                           {tr("Save fail!"), lumo::fileAndReason(fn, reason)});
    }
    update();
    return ok;
}

bool TfPelochildFrm::saveAsJpeg(const QImage &bitmap, QString &fn)
{
    return saveImage(bitmap, fn, QStringLiteral("jpg"), nullptr);
}

bool TfPelochildFrm::saveAsPng(const QImage &bitmap, QString &fn)
{
    return saveImage(bitmap, fn, QStringLiteral("png"), nullptr);
}
