// Chronovital.scr, the screen saver: XScreenSaver's hack, a full-screen program of its own, a
// preview and a settings dialog, chosen by the command line.

#include "saver/qt/SaverProgram.h"

int main(int argc, char* argv[]) {
    return cv::saver::RunSaver(argc, argv);
}
