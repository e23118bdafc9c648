/*
 * Builds the library's file name, loads it and looks up one function, turning a failure of either
 * step into an exception.
 */
#include "ModInstallerDataCore/platform/SharedLibrary.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <dlfcn.h>

void* Platform::SharedLibrary::Find(const char* function) const
{
    // "swscale" with version 8 gives "libswscale.so.8".
    const QByteArray file = QByteArray("lib") + Name + ".so." + QByteArray::number(Version);
    void* library = dlopen(file.constData(), RTLD_LAZY);
    void* address = library ? dlsym(library, function) : nullptr;
    if (!address)
        throw IoError(QString("Cannot load %1: %2").arg(function, dlerror()));
    return address;
}
