#include "Framework/Protocol/ExportShape.h"

#include "plat/Memory.h"

#include <cstring>

char* DisplayText(const std::string& text)
{
    auto* copy = static_cast<char*>(plat::HostAlloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
