#include "Framework/Protocol/Handshake.h"

#include "Framework/Host/HostCall.h"
#include "Framework/Protocol/ExportShape.h"

#include "plat/Constants.h"
#include "plat/Locale.h"
#include "plat/ModuleState.h"
#include "plat/Text.h"
#include "plat/Version.h"

#include <string>

namespace
{

// Requests of the handshake: quiet, on the host's index, through the application's ACTIONDLL.
struct HandshakeLink
{
    const CModuleApp* app;
    int32_t index;

    // The host's integer answer to a request without payload, when it gave one.
    bool AskInt(RequestCode code, int32_t& value) const
    {
        HostBuffer buffer;
        const int32_t result = CallHost(app, index, code, "", buffer);
        if (result != HOST_OK)
            return false;
        const bool valid = IsIntReply(buffer);
        if (valid)
            value = ReplyInt(buffer);
        FreeData(buffer);
        return valid;
    }

    void Register(const std::string& moduleName) const
    {
        // The payload when refused, any answer of the host when accepted.
        HostBuffer payload = IntPayload(1);
        CallHost(app, index, ACT_REGISTER_MODULE, moduleName, payload);
        FreeData(payload);
    }
};

int32_t HostIndex(const HostBuffer& buffer)
{
    if (buffer.size != -1 || !buffer.data)
        return 0;
    return ReplyInt(buffer);
}

// The library's French resource library: three letters inserted before the last "." of its own
// file name. Null when the locale gives no name, the name has no ".", or the file does not load.
const plat::ResourceBundle* LoadFrenchResources(plat::ModuleState& state)
{
    wchar_t abbreviation[4] = {};
    if (plat::GetLocaleInfo(LANGUAGE_FRENCH, plat::LOCALE_SABBREVLANGNAME, abbreviation, 4) != 4)
        return nullptr;
    std::string path = state.Path();
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return nullptr;
    path.insert(dot, plat::WideToAnsi(std::wstring(abbreviation, 3)));
    return state.LoadResourceLibrary(path);
}

// Chooses the resources for the host's language; the language the module answers.
int32_t ChooseLanguage(plat::ModuleState& state, int32_t ownLanguage, int32_t hostLanguage)
{
    if (hostLanguage == ownLanguage)
        return ownLanguage;
    if (state.Path().rfind('.') == std::string::npos)
        return ownLanguage;
    if (hostLanguage != LANGUAGE_FRENCH)
    {
        state.SetCurrentResources(state.OwnResources());
        return hostLanguage;
    }
    const plat::ResourceBundle* french = LoadFrenchResources(state);
    if (!french)
        return ownLanguage;
    state.SetCurrentResources(french);
    return LANGUAGE_FRENCH;
}

CModuleVersionReply VersionReply(const HandshakeLink& link, plat::ModuleState& state)
{
    CModuleVersionReply reply{-1, -1};
    const std::optional<plat::VersionInfo> version = plat::ReadVersionInfo(state.Path());
    if (!version)
        return reply;
    if (version->productVersionMS)
        reply.productVersion = static_cast<int32_t>(*version->productVersionMS);
    if (version->translations.empty())
        return reply;
    reply.language = static_cast<int32_t>(version->translations.front() & 0xFFFF);
    int32_t hostLanguage = 0;
    if (link.AskInt(ACT_GET_HOST_LANGUAGE, hostLanguage))
        reply.language = ChooseLanguage(state, reply.language, hostLanguage);
    return reply;
}

CModuleVersionReply Shake(const HandshakeLink& link, const std::string& moduleName, plat::ModuleState& state)
{
    int32_t hostVersion = 0;
    if (!link.AskInt(ACT_GET_HOST_VERSION, hostVersion) || hostVersion < MIN_HOST_VERSION)
        return CModuleVersionReply{0, 0};
    link.Register(moduleName);
    return VersionReply(link, state);
}

} // namespace

void HandshakeExport(HostBuffer* buffer, const char* moduleName)
{
    if (!buffer)
        return;
    ExportScope scope;
    const HandshakeLink link{scope.app, HostIndex(*buffer)};
    const CModuleVersionReply reply = Shake(link, ObjectName(moduleName), ThisModule());
    *buffer =
        RecordPayload({static_cast<uint32_t>(reply.productVersion), static_cast<uint32_t>(reply.language)});
}
