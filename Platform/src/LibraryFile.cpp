#include "LibraryFile.h"

#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <system_error>

namespace plat::detail
{

namespace
{

const link_map* LinkMapOf(const void* address)
{
    Dl_info info{};
    void* extra = nullptr;
    if (dladdr1(address, &info, &extra, RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return static_cast<const link_map*>(extra);
}

std::string ProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

} // namespace

std::string LibraryPathOf(const void* address)
{
    const link_map* map = address ? LinkMapOf(address) : nullptr;
    if (!map || !map->l_name)
        return {};
    if (map->l_name[0] == '\0')
        return ProgramPath();
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(map->l_name, error);
    return error ? std::string(map->l_name) : path.lexically_normal().string();
}

void* OpenLibrary(const std::string& path)
{
    // An empty name would open the program itself.
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

const ResourceBundle* OwnBundle(void* handle)
{
    using Entry = const ResourceBundle* (*)();
    void* symbol = handle ? dlsym(handle, "PlatResources") : nullptr;
    link_map* own = nullptr;
    if (!symbol || dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 || LinkMapOf(symbol) != own)
        return nullptr;
    return reinterpret_cast<Entry>(symbol)();
}

} // namespace plat::detail
