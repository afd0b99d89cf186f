#pragma once
// --lang ko|en of the commands that draw charts: the language of the chart's captions.
#include "render/ChartLanguage.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace lumo::cli {

struct ChartLanguageOption {
    // defaultText: what the chart's captions are without --lang ("Korean").
    explicit ChartLanguageOption(const QString &defaultText);
    QCommandLineOption option;

    // What is wrong with the value given ("--lang must be ko or en"), or empty.
    QString usageProblem(const QCommandLineParser &parser) const;
    // The language asked for; nothing when --lang is not given or not valid.
    std::optional<ChartLanguage> language(const QCommandLineParser &parser) const;
};

} // namespace lumo::cli
