/*
 * Starts the launcher with the command line and returns its exit code.
 */
#include "launcher/launcher_app_gui.h"

int main(int argc, char** argv) { return corvalen::run_launcher(argc, argv); }
