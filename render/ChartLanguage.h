#pragma once
// The language of the chart's own labels (the information panel's captions). Korean is the chart's native
// look and the default; English draws the same chart with the captions of the English translation. Only the
// captions change: every other text of the chart, and the drawing itself, stay the same.
#include <QString>
#include <QStringView>

#include <optional>

namespace lumo {

enum class ChartLanguage { Korean, English };

// "ko" and "en", as config.ini and lumo-cli's --lang write them.
QString chartLanguageCode(ChartLanguage language);
// The language of a code, without regard to case and surrounding blanks; nothing for any other text.
std::optional<ChartLanguage> chartLanguageFromCode(QStringView code);

// A caption of the chart in language: sourceText is a text of the context "TLVRender" as the chart draws it
// in Korean (marked with QT_TRANSLATE_NOOP), English comes from the program's English translation; a caption
// the translation lacks stays as it is.
QString chartText(const char *sourceText, ChartLanguage language);

} // namespace lumo
