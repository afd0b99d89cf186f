#include "render/ChartLanguage.h"

#include <QTranslator>

namespace lumo {
namespace {

// The English translation, compiled from translations/lumo_en.ts into the program's resources. Loaded once
// and only read afterwards, so charts drawn on several threads can share it.
const QTranslator &englishTranslation()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(":/i18n/lumo_en.qm"));
    (void)loaded; // without the file every caption stays Korean
    return translator;
}

} // namespace

QString chartLanguageCode(ChartLanguage language)
{
    return language == ChartLanguage::English ? QStringLiteral("en") : QStringLiteral("ko");
}

std::optional<ChartLanguage> chartLanguageFromCode(QStringView code)
{
    const QStringView trimmed = code.trimmed();
    if (trimmed.compare(QLatin1String("ko"), Qt::CaseInsensitive) == 0)
        return ChartLanguage::Korean;
    if (trimmed.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return ChartLanguage::English;
    return std::nullopt;
}

QString chartText(const char *sourceText, ChartLanguage language)
{
    if (language == ChartLanguage::English) {
        const QString translated = englishTranslation().translate("TLVRender", sourceText);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(sourceText);
}

} // namespace lumo
