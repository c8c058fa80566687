#pragma once

#include <optional>
#include <QString>

// The Welcome endpoint's answer: banner address, banner link, banner height and the news text.
// Split on the first three "|"; the text keeps any further "|". Nothing is trimmed.
struct WelcomeRecord
{
    QString image;
    QString link;
    QString height;
    QString content;

    static WelcomeRecord parse(const QString &answer);

    // The banner height when the height field is a usable whole number of layout units.
    static std::optional<int> bannerHeight(const QString &field);
};
