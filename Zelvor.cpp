// Zelvor, a puzzle game for one player.
#include "windows/Start.h"

int main(int argc, char** argv) {
    return zelvorStarten(argc, argv);
}
