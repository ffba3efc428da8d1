// The program as the tests of the built program run it: the very same start, but with the
// shared folder the test names in ZELVOR_PRUEF_GETEILT, so that a test never touches the
// players' real list. The program itself has its folder compiled in; this one is never
// installed.
#include "windows/Start.h"

#include <QByteArray>
#include <cstdio>

int main(int argc, char** argv) {
    const QByteArray geteilt = qgetenv("ZELVOR_PRUEF_GETEILT");
    if (geteilt.isEmpty()) {
        std::fprintf(stderr, "ZELVOR_PRUEF_GETEILT must name the shared folder\n");
        return 2;
    }
    return zelvorStarten(argc, argv, {}, QString::fromLocal8Bit(geteilt));
}
