#pragma once

#include <QString>
#include <QStringList>

// The built-in notification sounds, hosted by the free sound library.
namespace SoundCatalog {

QString libraryUrl();        // the library's site
QString baseUrl();           // where the sound files live
QString freeSoundsPageUrl(); // the page with free sounds
int count();                 // entries of the sound list
QStringList entryNames();    // "Sound 1 - slow spring board" ... "Sound 20 - just like magic"
// Address of the entry at `index`, or an empty text outside the list.
QString fileUrl(int index);

} // namespace SoundCatalog
