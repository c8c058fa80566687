// Saves one of the program's files over and over, switching between two contents, and reports on
// stdout when each save starts ("saving") and when it is done ("saved"), so the test can tell
// whether its kill landed in the middle of one. tst_killwhilesaving kills it with SIGKILL at random moments.
// Usage: faults_saver settings|datafile|textfile <path>
#include "core/files/SafeFile.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/TextFileCodec.h"
#include "core/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "SaverContent.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString kind = args.at(1);
    const QString path = args.at(2);
    for (int i = 0;; ++i) {
        std::printf("saving\n");
        std::fflush(stdout);
        const Result<void> saved = kind == QLatin1String("settings")
                                       ? SettingsStore::save(path, saverSettings(i % 2))
                                       : writeFileAtomically(path, saverBytes(kind, i % 2));
        if (!saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.errorText()));
            return 1;
        }
        std::printf("saved\n");
        std::fflush(stdout);
    }
}
