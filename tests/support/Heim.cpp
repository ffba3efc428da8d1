#include "support/Heim.h"

#include <QDir>
#include <QFile>

namespace {
void setzen(const char* name, const QString& wert) {
    qputenv(name, QFile::encodeName(wert));
}
} // namespace

TTestHeim::TTestHeim(Art art) : FOrdner(QDir::tempPath() + u'/' + namensAnfang() + "XXXXXX") {
    if (!FOrdner.isValid()) return;
    // QTemporaryDir makes the folder for its owner only; the runtime folder must be too.
    const QDir heim(FOrdner.path());
    heim.mkdir(QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setzen("HOME", heim.path());
    setzen("XDG_RUNTIME_DIR", heim.filePath(QStringLiteral("runtime")));
    setzen("XDG_CONFIG_HOME", heim.filePath(QStringLiteral(".config")));
    setzen("XDG_DATA_HOME", heim.filePath(QStringLiteral(".local/share")));
    setzen("XDG_CACHE_HOME", heim.filePath(QStringLiteral(".cache")));
    setzen("XDG_STATE_HOME", heim.filePath(QStringLiteral(".local/state")));
    // Named, not made: a home without it keeps the settings in the home itself.
    setzen("XDG_DOCUMENTS_DIR", heim.filePath(QStringLiteral("Documents")));
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_DATA_DIRS");
    if (art != Art::Fenster) return;

    // The offscreen platform's own screen is 800 x 800, too small for the game.
    const QString schirm = heim.filePath(QStringLiteral("screen.json"));
    QFile f(schirm);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens":[{"name":"T","x":0,"y":0,"width":1920,"height":1080,)"
                R"("logicalDpi":96}]})"
                "\n");
    f.close();
    setzen("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + schirm);
    // The caller's desktop settings would change sizes, fonts and looks.
    for (const char* n :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
          "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(n);
}
