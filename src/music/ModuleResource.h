// The resources compiled into the program. There is one: the decoder module ELAMP.ESP, byte for
// byte, under the name "MP3AMP" and the type "EXEFILE". The build embeds the module file it has
// just linked (.incbin), so the bytes here always equal the ELAMP.ESP built beside the program.
#pragma once

#include <QString>
#include <span>

// The bytes of the resource `name` of type `type` (both compared without regard to case), or an
// empty span when the program has no such resource.
std::span<const unsigned char> ProgramResource(const QString& name, const QString& type);
