/*
 * Hands the arguments to runOffscreen with WindowTest and returns its result.
 */
#include "offscreen_main.h"
#include "window_test.h"

int main(int argc, char* argv[]) { return runOffscreen<WindowTest>(argc, argv); }
