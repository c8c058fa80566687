#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where site owners paste the embed code in the tools they build their sites with, and what each
// tool means for a Content-Security-Policy. The source texts sit in one table in PasteGuides.cpp,
// marked for translation; these functions hand them out translated.
namespace PasteGuides {

struct Guide
{
    QString name;
    QStringList steps;
    QString policy; // what the platform does about Content-Security-Policy, nonces included
};

QList<Guide> all();

} // namespace PasteGuides
