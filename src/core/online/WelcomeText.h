#pragma once

#include <QString>

// The Welcome tab's news comes from the network, so whoever answers in the maker's place decides it.
// Before it reaches the rich-text label it is cut down to plain formatting that loads nothing and
// lays out quickly: no pictures or other resources, no tables, no scripts or styles, bounded
// nesting and length.
namespace WelcomeText {

// Longest sanitized text, tags included; a megabyte of words would stall every layout pass.
inline constexpr qsizetype kMaxLength = qsizetype(32) * 1024;
// Deepest nesting of kept elements; deeper ones are dropped and their text kept.
inline constexpr int kMaxDepth = 8;

// Keeps text, b/i/u/em/strong/br/p/div/span/h1-h4/ul/ol/li, font with a plain color and links to
// http, https and mailto addresses. Table cells become spaces and rows line breaks; script, style,
// head and title lose their content. The result is well-formed: every element kept is closed.
QString sanitize(const QString &html);

} // namespace WelcomeText
