#include "plat/Version.h"

#include "LibraryFile.h"

#include <dlfcn.h>

namespace plat
{

std::optional<VersionInfo> ReadVersionInfo(const std::string& path)
{
    // An empty name would open the program itself.
    void* handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    const ResourceBundle* bundle = detail::OwnBundle(handle);
    std::optional<VersionInfo> version = bundle ? bundle->version : std::nullopt;
    dlclose(handle);
    return version;
}

} // namespace plat
