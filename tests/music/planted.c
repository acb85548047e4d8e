/* A well-formed shared object that is not the decoder module: it leaves a marker file as soon as
 * it is loaded, so a test can tell whether the player ran any of its code. */
#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) static void LeaveMarker(void) {
    const char* path = getenv("BANDIX_PLANTED_MARKER");
    if (path) {
        FILE* file = fopen(path, "w");
        if (file) fclose(file);
    }
}

int elamp_abi_version(void) {
    return 1;
}
