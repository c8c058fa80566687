#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The icons and pictures the program carries, drawn to PNG at build time. They are read as PNG and
// nothing else: left to find out what a file is, the image reader asks every image-format plug-in
// first, which loads them all.

// One PNG file; an empty pixmap when it cannot be read.
QPixmap bundledPixmap(const QString &path);

// `path` names the PNG drawn at the size it is shown (":/icons/copy.png"); on a high-density screen
// the one drawn at twice that ("copy@2x.png") joins it.
QIcon bundledIcon(const QString &path);
