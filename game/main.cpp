/*
 * Passes the command line to RunStackora and returns its result as the exit code.
 */
#include "game/GameMain.h"

int main(int argc, char** argv) { return stackora::RunStackora(argc, argv); }
