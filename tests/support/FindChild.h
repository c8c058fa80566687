#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child of `root` (at any depth) with that object name and type. A missing one stops the test
// program with the name, so a renamed control shows at once instead of as a crash further on.
template<class T>
T *findNamed(const QObject &root, const char *objectName)
{
    T *found = root.findChild<T *>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no %s named \"%s\" under %s \"%s\"", T::staticMetaObject.className(), objectName,
               root.metaObject()->className(), qPrintable(root.objectName()));
    return found;
}
