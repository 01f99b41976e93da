#include "Framework/Reports/ReportTitles.h"

#include "Framework/Host/VariableRequests.h"
#include "Framework/Text/TextLoad.h"

#include "plat/Format.h"
#include "plat/MainWindow.h"
#include "plat/Text.h"

namespace
{

using TextRequest = bool (*)(CModuleInstance&, const std::string&, std::string&);

ReportTitleSource UpperCaseTitles(CModuleInstance& inst, SlotNameSource nameOf, TextRequest request)
{
    return [&inst, nameOf = std::move(nameOf), request](uint32_t slot)
    {
        std::string text;
        if (!request(inst, nameOf(slot), text))
            return std::wstring();
        return plat::ToUpper(plat::AnsiToWide(text));
    };
}

} // namespace

ReportTitleSource HostTextTitles(CModuleInstance& inst, SlotNameSource nameOf)
{
    return UpperCaseTitles(inst, std::move(nameOf), &GetVariableText);
}

ReportTitleSource HostTextExTitles(CModuleInstance& inst, SlotNameSource nameOf)
{
    return UpperCaseTitles(inst, std::move(nameOf), static_cast<TextRequest>(&GetVariableTextEx));
}

ReportTitleSource NumberedTitles(uint32_t textId)
{
    return [textId](uint32_t slot) { return LoadTextW(textId) + L" " + plat::FormatW(L"%u", slot + 1); };
}

std::unique_ptr<CZorReport> ItemSlotsReport(CModuleInstance& inst, const std::wstring& caption,
                                            const ReportForm& form, const std::vector<std::string>& names,
                                            bool withSlots)
{
    const size_t failedOpenSlots = form.sectionsOnly ? 1 : 0;
    const auto slots = static_cast<uint32_t>(withSlots ? names.size() : failedOpenSlots);
    return std::make_unique<CZorReport>(
        plat::MainWindow(), inst, caption, form, slots,
        HostTextTitles(inst,
                       [names](uint32_t slot) { return slot < names.size() ? names[slot] : std::string(); }));
}
