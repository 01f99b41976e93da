#include "plat/Version.h"

#include "LibraryFile.h"

#include <dlfcn.h>

namespace plat
{

std::optional<VersionInfo> ReadVersionInfo(const std::string& path)
{
    void* handle = detail::OpenLibrary(path);
    if (!handle)
        return std::nullopt;
    const ResourceBundle* bundle = detail::OwnBundle(handle);
    std::optional<VersionInfo> version = bundle ? bundle->version : std::nullopt;
    dlclose(handle);
    return version;
}

} // namespace plat
