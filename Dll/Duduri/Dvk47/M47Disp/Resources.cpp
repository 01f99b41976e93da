#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/DisplayModule.h"

#include "plat/Resources.h"

namespace
{

using namespace m47disp;

constexpr uint32_t PRODUCT_VERSION = 0x00010000;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

using StringTable = std::vector<std::pair<uint32_t, std::wstring>>;

// The output mode words stand padded to their eight columns.
void AddModeWords(StringTable& t)
{
    t.insert(t.end(), {
                          {IDS_MODE_OPEN_DRAIN, L"OPEN_DRN"},
                          {IDS_MODE_PUSH_PULL, L"PSH_PULL"},
                          {IDS_MODE_PEAK_HOLD, L"PEAK_HLD"},
                          {IDS_MODE_TO_OPEN_DRAIN, L"->OP-DRN"},
                          {IDS_MODE_TO_PUSH_PULL, L"->PSH_PL"},
                          {IDS_MODE_TO_PEAK_HOLD, L"->PK_HLD"},
                          {IDS_MODE_STABLE, L"->STABLE"},
                      });
}

void AddStateTexts(StringTable& t)
{
    t.insert(t.end(), {
                          {IDS_LABEL_ENGINE, L"Engine"},
                          {IDS_LABEL_FLYWHEEL, L"Flywheel teeth"},
                          {IDS_LABEL_SYNCHRONISATION, L"Synchronisation"},
                          {IDS_LABEL_MAIN_PHASE_TEETH, L"Main phase teeth"},
                          {IDS_LABEL_MAIN_PHASE_MARK, L"Main phase mark"},
                          {IDS_LABEL_AUX1_PHASE_TEETH, L"Auxiliary 1 phase teeth"},
                          {IDS_LABEL_AUX1_PHASE_MARK, L"Auxiliary 1 phase mark"},
                          {IDS_LABEL_AUX2_PHASE_TEETH, L"Auxiliary 2 phase teeth"},
                          {IDS_LABEL_AUX2_PHASE_MARK, L"Auxiliary 2 phase mark"},
                          {IDS_LABEL_AUX3_PHASE_TEETH, L"Auxiliary 3 phase teeth"},
                          {IDS_LABEL_AUX3_PHASE_MARK, L"Auxiliary 3 phase mark"},
                          {IDS_ENGINE_STOPPED, L"stopped"},
                          {IDS_ENGINE_STARTING, L"starting"},
                          {IDS_ENGINE_RUNNING, L"running"},
                          {IDS_TEETH_SEEN, L"seen"},
                          {IDS_TEETH_NOT_SEEN, L"not seen"},
                          {IDS_SYNC_COMPLETED, L"completed"},
                          {IDS_SYNC_LOST, L"lost"},
                          {IDS_SYNC_SEARCHED, L"search againg"},
                          {IDS_PHASE_FOUND, L"found"},
                          {IDS_PHASE_NOT_FOUND, L"not found"},
                          {IDS_PHASE_LOST, L"lost"},
                          {IDS_PHASE_NOT_USED, L"not used"},
                          {IDS_PHASE_NOT_FETCHED, L"not fetched"},
                          {IDS_PHASE_NOT_SEEN, L"not seen"},
                          {IDS_USAGE_NOT_READY, L"usage not ready"},
                          {IDS_PHASED, L"phased"},
                          {IDS_NOT_PHASED, L"not phased"},
                      });
}

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    AddCommonTexts(strings, DISPLAY_TEXT_FORM);
    AddModeWords(strings);
    AddStateTexts(strings);
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{
        .makeStrings = &AddStrings, .version = plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}}};
    return &bundle;
}
