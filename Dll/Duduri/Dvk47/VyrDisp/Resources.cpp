#include "StringIds.h"

#include "Framework/Host/HostAbi.h"
#include "Framework/Protocol/DisplayModule.h"

#include "plat/Resources.h"

namespace
{

using namespace vyrdisp;

constexpr uint32_t PRODUCT_VERSION = 0x00010000;
constexpr uint32_t ENGLISH_UNICODE = 0x04B00409;

// The display words stand padded to their eight columns.
void AddDisplayWords(std::vector<std::pair<uint32_t, std::wstring>>& t)
{
    t.insert(t.end(), {
                          {IDS_LIM_OFF, L"  OFFLIM"},
                          {IDS_LIM_RUN, L"  RUNLIM"},
                          {IDS_LIM_MOVE, L"  MOVLIM"},
                          {IDS_ENGINE_STOP, L"    STOP"},
                          {IDS_ENGINE_START, L"   START"},
                          {IDS_ENGINE_RUNNING, L" RUNNING"},
                          {IDS_LOAD_TICK_OVER, L"TICK OVR"},
                          {IDS_LOAD_CUT_OFF, L" CUT OFF"},
                          {IDS_LOAD_NORMAL, L"  NORMAL"},
                          {IDS_TARGET_INJECTION, L"  INJECT"},
                          {IDS_TARGET_IGNITION, L"IGNITION"},
                          {IDS_TARGET_BOTH, L"INJ+IGNI"},
                          {IDS_SENSOR_INDUCTIVE, L"INDUCTIV"},
                          {IDS_SENSOR_HALL, L"    HALL"},
                          {IDS_SENSOR_TO_INDUCTIVE, L"->INDUCT"},
                          {IDS_SENSOR_TO_HALL, L"  ->HALL"},
                          {IDS_GEAR_REVERSE, L" REVERSE"},
                          {IDS_GEAR_NEUTRAL, L" NEUTRAL"},
                          {IDS_GEAR_DISABLED, L"DISABLED"},
                          {IDS_LAMBDA_HEAT, L"    HEAT"},
                          {IDS_LAMBDA_WAIT, L"    WAIT"},
                          {IDS_LAMBDA_LOOP, L"    LOOP"},
                          {IDS_LAMBDA_DISABLED, L"DISABLED"},
                          {IDS_STABLE, L"->STABLE"},
                          {IDS_SHIFT_DOWN, L"    DOWN"},
                          {IDS_SHIFT_OFF, L"     OFF"},
                          {IDS_SHIFT_UP, L"      UP"},
                          {IDS_SHIFT_TO_DOWN, L"  ->DOWN"},
                          {IDS_SHIFT_TO_UP, L"    ->UP"},
                          {IDS_BANG_OFF, L"     OFF"},
                          {IDS_BANG_ON, L"      ON"},
                          {IDS_BANG_OVER, L"    OVER"},
                          {IDS_STATE_VALID, L"   VALID"},
                          {IDS_STATE_ERROR, L"   ERROR"},
                          {IDS_SPEED_MODE_ACTIVE, L" MOD_ACT"},
                          {IDS_SPEED_ERR_HARD, L" ERR_HRD"},
                          {IDS_SPEED_ERR_ACCEL, L" ERR_ACC"},
                          {IDS_SPEED_ERR_SPEED, L" ERR_SPD"},
                          {IDS_SPEED_ERR_BOTH, L" ERR_A+S"},
                          {IDS_TURBO_PRESSURE, L"PRESSURE"},
                          {IDS_TURBO_RPM, L"     RPM"},
                          {IDS_TURBO_TO_PRESSURE, L" ->PRESS"},
                          {IDS_TURBO_TO_RPM, L"   ->RPM"},
                          {IDS_FLAT_NEVER, L"   NEVER"},
                          {IDS_FLAT_ALWAYS, L"  ALWAYS"},
                          {IDS_FLAT_OFF, L"     OFF"},
                          {IDS_FLAT_OVER, L"    OVER"},
                          {IDS_FLAT_WAITING, L" WAITING"},
                          {IDS_FLAT_ACTIVE, L"  ACTIVE"},
                          {IDS_RESET_DIFF_STANDARD, L"STANDARD"},
                          {IDS_MAX_ATT_STANDARD, L"STANDARD"},
                          {IDS_MAX_RATIO_STANDARD, L"STANDARD"},
                          {IDS_RSTI_RESET, L"   RESET"},
                          {IDS_RSTI_LET, L"     LET"},
                          {IDS_RSTI_TO_RESET, L" ->RESET"},
                          {IDS_RSTI_TO_LET, L"   ->LET"},
                          {IDS_UNKNOWN, L" UNKNOWN"},
                      });
}

void AddStrings(plat::ResourceBundle::StringTable& strings)
{
    AddCommonTexts(strings, DISPLAY_TEXT_FORM);
    AddDisplayWords(strings);
    strings.emplace_back(IDS_DWELL_ABORTED, L"Final Calibset error.\nHomogeneity control of ignition coil "
                                            L"load display aborted.\nContact Orvane");
}

} // namespace

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle{
        .makeStrings = &AddStrings, .version = plat::VersionInfo{PRODUCT_VERSION, 0, {ENGLISH_UNICODE}}};
    return &bundle;
}
