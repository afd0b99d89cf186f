#include "chart/TfPelotitlefrm.h"

#include "chart/ChartAccess.h"
#include "chart/DialogPlacement.h"
#include "chart/TitleFieldValidator.h"
#include "controls/WindowButtons.h"
#include "measurement/TLVFileHeader.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int titleFieldSize = int(std::tuple_size_v<decltype(TLVFileHeader::title)>);
// Subtitles of 32 characters as users write them.
constexpr const char *typicalSubtitles[] = {"Sector 12 North - Feeder A 1900M",
                                            "Site 7 / Antenna 3 / Band 2 west"};

// The width at which edit shows all of a typical subtitle, or of the 21 Hangul syllables the field holds.
int subtitleWidth(const QLineEdit *edit)
{
    const QFontMetrics fm(edit->font());
    int text = fm.horizontalAdvance(QString(21, QChar(0xD55C)));
    for (const char *subtitle : typicalSubtitles)
        text = std::max(text, fm.horizontalAdvance(QString::fromLatin1(subtitle)));
    // The edit's own frame and margins: its size hint is 17 'x' wide plus them.
    const int chrome = edit->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    return text + std::max(0, chrome) + fm.horizontalAdvance(QLatin1Char('x'));
}

} // namespace

TfPelotitlefrm *TfPelotitlefrm::instance()
{
    return lumo::programDialog<TfPelotitlefrm>();
}

TfPelotitlefrm::TfPelotitlefrm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Title 편집"));
    lumo::keepCloseButtonOnly(this);
    edTitle = new QLineEdit(this);
    edSubtitle = new QLineEdit(this);
    // 32 characters, and no more bytes than the file's field holds, so a saved title is the one shown.
    for (QLineEdit *edit : {edTitle, edSubtitle}) {
        edit->setMaxLength(32);
        edit->setValidator(new TitleFieldValidator(titleFieldSize, edit));
        edit->setMinimumWidth(subtitleWidth(edit));
    }

    QDialogButtonBox *buttons = lumo::okCancelButtons(this);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Title"), edTitle);
    form->addRow(tr("Sub title"), edSubtitle);
    form->addRow(buttons);
    resize(241, 116);
    setSizeGripEnabled(false);
}
