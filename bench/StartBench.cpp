// The real program from its start to its main window's first frame on the screen.
#include "ErstesBild.h"
#include "windows/Anwendung.h"
#include "windows/Start.h"
#include "windows/Unit1.h"

int main(int argc, char** argv) {
    return zelvorStarten(argc, argv, [](TAnwendung& a) {
        a.Form1()->winId();
        new TErstesBild(a.Form1()->windowHandle());
    });
}
