/*
 * Defines the --lang option and interprets its value once the command's parser has parsed the
 * arguments.
 */
#include "cli/ChartLanguageOption.h"

#include <QCoreApplication>

namespace lumo::cli {

ChartLanguageOption::ChartLanguageOption(const QString &defaultText)
    : option(QStringLiteral("lang"),
             QCoreApplication::translate(
                 "lumo::cli", "Language of the chart's captions: ko (Korean) or en (English) (default: %1).")
                 .arg(defaultText),
             QStringLiteral("ko|en"))
{
}

// Ask this before language(), which returns nothing both for a missing option and for an invalid
// code; only here do the two differ.
QString ChartLanguageOption::usageProblem(const QCommandLineParser &parser) const
{
    if (parser.isSet(option) && !chartLanguageFromCode(parser.value(option)))
        return QCoreApplication::translate("lumo::cli", "--lang must be ko or en");
    return {};
}

std::optional<ChartLanguage> ChartLanguageOption::language(const QCommandLineParser &parser) const
{
    if (!parser.isSet(option))
        return std::nullopt;
    return chartLanguageFromCode(parser.value(option));
}

} // namespace lumo::cli
