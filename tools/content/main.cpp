/*
 * Runs the content check on two given folders and exits with 0 for no faults, 1 for faults, 2 for
 * misuse.
 */
#include <cstdio>

#include "tools/content/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: content-check <assets folder> <source folder>\n");
        return 2;
    }
    int faults = content::CheckContent(argv[1], argv[2]);
    if (faults > 0) std::fprintf(stderr, "content check: %d fault(s)\n", faults);
    return faults == 0 ? 0 : 1;
}
