// A module whose bundle has no version information, for the handshake's answer when the version
// resource cannot be read.

#include "Framework/Protocol/Handshake.h"
#include "Framework/Protocol/ModuleApp.h"

#include "plat/Resources.h"

namespace
{

class CNoVersionApp : public CModuleApp
{
public:
    std::unique_ptr<CModuleInstance> NewInstance(int32_t index) override
    {
        return std::make_unique<CModuleInstance>(index, *this);
    }
};

LoadedApp<CNoVersionApp> theApp;

} // namespace

MODULE_EXPORT void HOST_CALL FIXNOVER100(HostBuffer* buffer)
{
    HandshakeExport(buffer, "FIXNOVER");
}

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{};
    return &bundle;
}
