// A chart window showing a Touchstone file: its port choice, peaks and autoscale on uneven spacing, saving as
// ".dat" where the sweep fits (and the reason where it does not, with the Touchstone file untouched), and the
// distance-to-fault view that opens as a window of its own.
#include "ChartFixture.h"

#include "chart/DialogPlacement.h"
#include "chart/DtfDialog.h"
#include "measurement/MeasurementLoad.h"
#include "render/CableList.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lumo::test;

namespace {

// Two ports, unevenly spaced: S11 peaks (|S11| 0.5) at 150 MHz, S22 (|S22| 0.6) at 400 MHz.
constexpr const char *twoPort = "! amplifier\n# MHz S MA R 50\n"
                                "100 0.1 0  0 0  0 0  0.2 0\n"
                                "150 0.5 0  0 0  0 0  0.1 0\n"
                                "400 0.2 0  0 0  0 0  0.6 0\n"
                                "420 0.1 0  0 0  0 0  0.2 0\n";

// |S11| 0.5 at 20 m of a cable with velocity factor 0.8, 401 points from 50 MHz to 1.05 GHz.
QByteArray reflectionAt20m()
{
    return lumo::test::reflectionAt20m(401, 50, 1050);
}

class TouchstoneWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.init();
        options.ribbonMode = true;
    }

    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    TfPelochildFrm &open(const QString &path)
    {
        auto lv = std::make_unique<TLVFile>();
        const std::optional<std::string> why =
            lumo::loadMeasurementFile(*lv, QFile::encodeName(path).toStdString());
        EXPECT_FALSE(why) << *why;
        window = std::make_unique<TfPelochildFrm>(nullptr, std::move(lv), &options, &host);
        window->resize(900, 520);
        window->show();
        paint(*window);
        return *window;
    }

    // Saves and answers what the error box said, if one was shown.
    QString saveAndTell(TfPelochildFrm &w, const QString &target)
    {
        QString said;
        // A watch of this call's own: a save that shows no box leaves nothing behind to answer a later one.
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                watch.stop();
                said = box->text() + QLatin1Char('\n') + box->informativeText();
                box->accept();
            }
        });
        watch.start();
        const bool saved = w.saveToFile(target);
        EXPECT_EQ(saved, said.isEmpty()) << said.toStdString();
        return said;
    }

    QTemporaryDir dir;
    TRenderOption options;
    FakeHost host;
    std::unique_ptr<TfPelochildFrm> window;
};

} // namespace

TEST_F(TouchstoneWindow, TwoPortFileOffersS22AndPeaksLandOnTheSamplesOwnFrequencies)
{
    TfPelochildFrm &w = open(write(QStringLiteral("amp.s2p"), twoPort));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("amp.s2p"));
    EXPECT_EQ(w.renderSetting.drawType, lvrtVSWR);
    ASSERT_NE(w.mnuS11, nullptr);
    ASSERT_NE(w.mnuS22, nullptr);
    ASSERT_NE(w.mnuDistanceToFault, nullptr);
    EXPECT_TRUE(w.pmChart->actions().contains(w.mnuS22));
    EXPECT_TRUE(w.mnuS11->isChecked());
    EXPECT_TRUE(w.hasDistanceToFault());

    // Marker 1 on the highest VSWR: S11's at 150 MHz, the second of four unevenly spaced samples.
    w.markerCur = 1;
    w.lvFile->markers[1].use = true;
    w.btnPeakClick();
    paint(w);
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 150.0f);
    EXPECT_NEAR(w.lvFile->markers[1].data.domainY, 3.0f, 1e-4);

    // S22 through the menu: the same marker now reads S22 at 150 MHz; a new peak search finds 400 MHz.
    paint(w);
    EXPECT_TRUE(w.flvRender->items[lvriDev].str.contains(QStringLiteral("S11")));
    w.mnuS22->trigger();
    paint(w);
    EXPECT_TRUE(w.flvRender->items[lvriDev].str.contains(QStringLiteral("S22")))
        << w.flvRender->items[lvriDev].str.toStdString();
    EXPECT_EQ(w.lvFile->source->port, 2);
    EXPECT_TRUE(w.mnuS22->isChecked());
    EXPECT_NEAR(w.lvFile->markers[1].data.domainY, 1.1f / 0.9f, 1e-4);
    w.btnPeakClick();
    paint(w);
    EXPECT_FLOAT_EQ(w.lvFile->markers[1].data.domainX, 400.0f);
    EXPECT_NEAR(w.lvFile->markers[1].data.domainY, 4.0f, 1e-4);

    // Autoscale takes in S22's largest VSWR.
    w.btnScaleAutoClick();
    paint(w);
    const TRenderScale &scale = w.renderSetting.scale[lvrtVSWR];
    EXPECT_GE(scale.refLevel, 4.0);
    EXPECT_LE(scale.refLevel - 10 * scale.perDiv, 1.2);
    EXPECT_FALSE(w.showPort(3));
}

TEST_F(TouchstoneWindow, SavesDatOnlyWhereTheSweepFitsAndNeverOverTheTouchstoneFile)
{
    const QByteArray unevenText(twoPort);
    const QString uneven = write(QStringLiteral("amp.s2p"), unevenText);
    TfPelochildFrm &w = open(uneven);

    // Uneven spacing: refused with the reason, nothing written; the Touchstone file itself is not a ".dat".
    const QString target = dir.filePath(QStringLiteral("amp.dat"));
    const QString said = saveAndTell(w, target);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Save fail!"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("evenly spaced"))) << said.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(saveAndTell(w, uneven).contains(QStringLiteral("\".s2p\"")));
    QFile original(uneven);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), unevenText);
    EXPECT_EQ(QString::fromStdString(w.lvFile->fileName), uneven);

    // Even spacing: a ".dat" with the title, limit and markers given in the window; the window now goes by
    // it.
    const QByteArray evenText = "# MHz S MA R 50\n1000 0.1 0\n1500 0.5 0\n2000 0.2 0\n";
    const QString evenPath = write(QStringLiteral("ant.s1p"), evenText);
    TfPelochildFrm &e = open(evenPath);
    e.lvFile->header2.title = "antenna 3";
    e.lvFile->dataTrail.limit = 1.8f;
    e.lvFile->markers[2].use = true;
    e.lvFile->markers[2].have = true;
    e.lvFile->markers[2].data.domainX = 1500;
    const QString saved = dir.filePath(QStringLiteral("ant.dat"));
    EXPECT_EQ(saveAndTell(e, saved), QString());
    TLVFile back;
    ASSERT_FALSE(lumo::loadMeasurementFile(back, QFile::encodeName(saved).toStdString()));
    EXPECT_EQ(back.header2.title, "antenna 3");
    EXPECT_EQ(back.dataTrail.limit, 1.8f);
    EXPECT_TRUE(back.markers[2].use);
    EXPECT_EQ(back.markers[2].data.domainX, 1500.0f);
    EXPECT_NEAR(back.vswr.values[1], 3, 1e-5);
    EXPECT_EQ(QString::fromStdString(e.lvFile->fileName), saved);
    QFile evenFile(evenPath);
    ASSERT_TRUE(evenFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(evenFile.readAll(), evenText);
}

// A file of one frequency opens as a reading: its panel names it, the commands that look for a point on a
// trace find nothing to do and break nothing, and saving as ".dat" (a record of at least two points) says
// why it cannot.
TEST_F(TouchstoneWindow, ASingleFrequencyOpensAsOneReading)
{
    TfPelochildFrm &w = open(write(QStringLiteral("one.s1p"), "# MHz S MA R 50\n1000 0.2 0\n"));
    EXPECT_EQ(w.lvFile->data.size(), 1u);
    EXPECT_EQ(w.flvRender->items[lvriPoint].str, QStringLiteral("Point: 1"));
    EXPECT_TRUE(w.flvRender->items[lvriFreq].str.contains(QStringLiteral("1 GHz")))
        << w.flvRender->items[lvriFreq].str.toStdString();

    w.markerCur = 1;
    w.lvFile->markers[1].use = true;
    w.btnPeakClick();
    w.btnPeakNextClick();
    w.btnPeakPrevClick();
    w.btnScaleAutoClick();
    for (TLVRenderType view : {lvrtRL, lvrtVSWR}) {
        w.renderSetting.drawType = view;
        paint(w);
        EXPECT_TRUE(std::isfinite(w.renderSetting.scale[view].refLevel)) << view;
        EXPECT_TRUE(std::isfinite(w.renderSetting.scale[view].perDiv)) << view;
    }

    const QString target = dir.filePath(QStringLiteral("one.dat"));
    const QString said = saveAndTell(w, target);
    EXPECT_TRUE(said.contains(QStringLiteral("at least 2 points"))) << said.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(TouchstoneWindow, DistanceToFaultDialogOpensTheDistanceSweepAsANewWindow)
{
    TfPelochildFrm &w = open(write(QStringLiteral("feeder.s1p"), reflectionAt20m()));
    ASSERT_NE(w.mnuDistanceToFault, nullptr);
    EXPECT_EQ(w.mnuS22, nullptr); // a one-port file has no port to choose

    lumo::DtfDialog *dialog = lumo::programDialog<lumo::DtfDialog>();
    // Kaiser is the default window; the cables are the cable model list's.
    EXPECT_EQ(dialog->choice().options.window, lumo::DtfWindow::Kaiser);
    loadCableList(dir.filePath(QStringLiteral("none.ini")));
    whenModal([&](QWidget *modal) {
        auto *d = qobject_cast<lumo::DtfDialog *>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cbCable->count(), 12);
        EXPECT_EQ(d->cbCable->itemText(2), QStringLiteral("HFC22D"));
        d->cbCable->setCurrentIndex(2);
        d->seVelocity->setValue(0.8);
        d->seRange->setValue(40);
        d->sePoints->setValue(801);
        d->accept();
    });
    w.distanceToFaultClick();
    ASSERT_EQ(host.opened.size(), 1u);
    const TLVFile &dtf = *host.opened[0].lv;
    EXPECT_EQ(host.opened[0].title, QStringLiteral("feeder-dtf"));
    EXPECT_TRUE(dtf.fileName.empty()); // unsaved
    EXPECT_FALSE(dtf.source);
    EXPECT_EQ(dtf.dataHeader.dtfType, 0);
    EXPECT_EQ(dtf.dataHeader.cable, 2);
    EXPECT_EQ(dtf.dataHeader.relativeVelocity, 800);
    EXPECT_EQ(dtf.dataHeader.dataCount, 801);
    EXPECT_EQ(dtf.header.modeType, 0); // opens on return loss
    EXPECT_EQ(dtf.header2.title, "feeder S11");
    const auto peak = std::max_element(dtf.dtf_rl.values.begin(), dtf.dtf_rl.values.end());
    EXPECT_NEAR(40.0 * double(peak - dtf.dtf_rl.values.begin()) / 800, 20, dtf.header2.resolutionDistanceinM);
    EXPECT_NEAR(*peak, 20 * std::log10(0.5), 1.0);

    // The new window shows it and saves it as a normal ".dat" distance sweep.
    TfPelochildFrm shown(nullptr, std::move(host.opened[0].lv), &options, &host);
    shown.setWindowTitle(QStringLiteral("feeder-dtf"));
    shown.resize(900, 520);
    shown.show();
    paint(shown);
    EXPECT_EQ(shown.renderSetting.drawType, lvrtRL);
    EXPECT_FALSE(shown.hasDistanceToFault());
    const QString saved = dir.filePath(QStringLiteral("feeder-dtf.dat"));
    EXPECT_EQ(saveAndTell(shown, saved), QString());
    TLVFile back;
    ASSERT_FALSE(lumo::loadMeasurementFile(back, QFile::encodeName(saved).toStdString()));
    EXPECT_EQ(back.dataHeader.dtfType, 0);
    EXPECT_EQ(back.dataHeader.dataCount, 801);

    // Cancel opens nothing; a range beyond what the frequency step allows opens what it allows and says so.
    whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    w.distanceToFaultClick();
    EXPECT_EQ(host.opened.size(), 1u);
    lumo::DtfChoice far;
    far.options.rangeM = 1e5;
    QString said;
    whenModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said = box->informativeText();
            box->accept();
        }
    });
    EXPECT_TRUE(w.openDistanceToFault(far));
    EXPECT_TRUE(said.contains(QStringLiteral("beyond"))) << said.toStdString();
    ASSERT_EQ(host.opened.size(), 2u);
    EXPECT_LT(host.opened[1].lv->header2.distance, 1e5);
    // The subtitle names how the transform was made.
    EXPECT_NE(host.opened[1].lv->header2.subTitle.find("kaiser, res "), std::string::npos)
        << host.opened[1].lv->header2.subTitle;

    // An explicit low-pass on a band that is not made of harmonics is refused with the reason.
    lumo::DtfChoice low;
    low.options.mode = lumo::DtfMode::LowPass;
    said.clear();
    whenModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            said = box->informativeText();
            box->accept();
        }
    });
    EXPECT_FALSE(w.openDistanceToFault(low));
    EXPECT_TRUE(said.contains(QStringLiteral("harmonics"))) << said.toStdString();
    EXPECT_EQ(host.opened.size(), 2u);
}
