#include "ModuleResource.h"

// ELAMP_MODULE_FILE is the path of the built module, given by the build. The object file is
// rebuilt whenever the module changes (OBJECT_DEPENDS in CMakeLists.txt).
__asm__(".section .rodata.bandix_mp3amp,\"a\",@progbits\n"
        ".balign 16\n"
        ".globl bandix_mp3amp_begin\n"
        ".hidden bandix_mp3amp_begin\n"
        "bandix_mp3amp_begin:\n"
        ".incbin \"" ELAMP_MODULE_FILE "\"\n"
        ".globl bandix_mp3amp_end\n"
        ".hidden bandix_mp3amp_end\n"
        "bandix_mp3amp_end:\n"
        ".previous\n");

extern "C" const unsigned char bandix_mp3amp_begin[];
extern "C" const unsigned char bandix_mp3amp_end[];

std::span<const unsigned char> ProgramResource(const QString& name, const QString& type) {
    if (name.compare(QLatin1String("MP3AMP"), Qt::CaseInsensitive) == 0 &&
        type.compare(QLatin1String("EXEFILE"), Qt::CaseInsensitive) == 0)
        return {bandix_mp3amp_begin, bandix_mp3amp_end};
    return {};
}
