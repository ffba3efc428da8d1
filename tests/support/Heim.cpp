#include "support/Heim.h"

#include <QDir>
#include <QFile>
#include <algorithm>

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

    // The offscreen platform's own screen is 800 x 800, too small for the game. A suite that
    // is to run at a scale of the screen (ZELVOR_TEST_SKALA, say 1.25) gets one as large in
    // the game's pixels.
    const double skala = std::clamp(qEnvironmentVariable("ZELVOR_TEST_SKALA").toDouble(), 1.0, 4.0);
    const QString schirm = heim.filePath(QStringLiteral("screen.json"));
    QFile f(schirm);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral(R"({"screens":[{"name":"T","x":0,"y":0,"width":%1,"height":%2,)"
                               R"("logicalDpi":96}]})"
                               "\n")
                    .arg(int(1920 * skala))
                    .arg(int(1080 * skala))
                    .toUtf8());
    f.close();
    setzen("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + schirm);
    // The caller's desktop settings would change sizes, fonts and looks.
    for (const char* n :
         {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
          "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        qunsetenv(n);
    if (skala != 1.0) setzen("QT_SCALE_FACTOR", QString::number(skala));
}
