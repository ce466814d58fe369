/*
 * Hands the command line to the application and returns its exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return fb::app::run(argc, argv);
}
