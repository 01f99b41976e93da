#include "ResourceTexts.h"

namespace vyrcmd
{

// The note that explains each configuration code in the output dialog (25000s), and the note of
// the negative side of a twin command (26000).
void AddCodeNoteTexts(StringTable& t)
{
    t.insert(
        t.end(),
        {
            {25000,
             L"This command is not used by the ECU until you configured it.\nIf it is a command by the "
             L"ground, "
             L"it will stay not commanded (open drain).\nIf it is a forced push-pull one, it will output the "
             L"alimentation tension (+15).\n\nThe special command states (push-pull or peak and hold) are "
             L"only "
             L"selectable if this commans owns a twin one on which the special states are not autonomous but "
             L"selected by this one."},
            {25100,
             L"This command will output the selected state (Ground or no ground) as soon as the machine is "
             L"switched on, and will stay on this state."},
            {25101,
             L"This command is switched on and off by the ECU following its command map.\nSelect the scale "
             L"inputs of the map matching with the function you want to command."},
            {25102, L"This command drives the FISA fuel pump relay.\nThe ECU switches it on when the engine "
                    L"runs and "
                    L"during the priming time after the machine is switched on."},
            {25200,
             L"This command is the positive part of a twin On-Off command switched by the ECU following its "
             L"command map.\nThe twin output can be left unused or configured as the negative part."},
            {25300,
             L"This command outputs a PWM signal whose duty cycle follows its command map.\nSelect the PWM "
             L"frequency in Hz matching with the driven device."},
            {25301,
             L"This command outputs a PWM signal built by the ECU software, whose duty cycle follows its "
             L"command map.\nSelect a low PWM frequency in Hz matching with the driven device."},
            {25302, L"This command drives the bank 1 intake camshaft phase shifter with a PWM signal.\nA "
                    L"phase sensor "
                    L"on the bank 1 intake camshaft is needed."},
            {25303, L"This command drives the bank 2 intake camshaft phase shifter with a PWM signal.\nA "
                    L"phase sensor "
                    L"on the bank 2 intake camshaft is needed."},
            {25304, L"This command drives the bank 1 exhaust camshaft phase shifter with a PWM signal.\nA "
                    L"phase sensor "
                    L"on the bank 1 exhaust camshaft is needed."},
            {25305, L"This command drives the bank 2 exhaust camshaft phase shifter with a PWM signal.\nA "
                    L"phase sensor "
                    L"on the bank 2 exhaust camshaft is needed."},
            {25306, L"This command drives the bank 1 fuel pressure regulator with a PWM signal.\nOnly one "
                    L"bank 1 fuel "
                    L"pressure command can be configured."},
            {25307, L"This command drives the bank 1 turbo pressure wastegate with a PWM signal."},
            {25308,
             L"This command drives the bank 2 turbo pressure wastegate with a PWM signal.\nThe bank 1 turbo "
             L"must be configured too."},
            {25309, L"This command drives the sequential turbo pressure wastegate with a PWM signal."},
            {25313, L"This command advances the bank 1 intake camshaft with a PWM signal.\nIt works together "
                    L"with the "
                    L"bank 1 intake camshaft delaying command."},
            {25314, L"This command advances the bank 2 intake camshaft with a PWM signal.\nIt works together "
                    L"with the "
                    L"bank 2 intake camshaft delaying command."},
            {25315, L"This command advances the bank 1 exhaust camshaft with a PWM signal.\nIt works "
                    L"together with the "
                    L"bank 1 exhaust camshaft delaying command."},
            {25316, L"This command advances the bank 2 exhaust camshaft with a PWM signal.\nIt works "
                    L"together with the "
                    L"bank 2 exhaust camshaft delaying command."},
            {25317,
             L"This command delays the bank 1 intake camshaft with a PWM signal.\nIt works together with the "
             L"bank 1 intake camshaft advancing command."},
            {25318,
             L"This command delays the bank 2 intake camshaft with a PWM signal.\nIt works together with the "
             L"bank 2 intake camshaft advancing command."},
            {25319, L"This command delays the bank 1 exhaust camshaft with a PWM signal.\nIt works together "
                    L"with the "
                    L"bank 1 exhaust camshaft advancing command."},
            {25320, L"This command delays the bank 2 exhaust camshaft with a PWM signal.\nIt works together "
                    L"with the "
                    L"bank 2 exhaust camshaft advancing command."},
            {25321,
             L"This command drives the bank 1 turbo loop servo valve with a PWM signal.\nIt cannot be used "
             L"together with a standard bank 1 turbo pressure command."},
            {25322,
             L"This command drives the bank 2 turbo loop servo valve with a PWM signal.\nIt cannot be used "
             L"together with a standard bank 2 turbo pressure command."},
            {25323, L"This command drives the sequential turbo loop servo valve with a PWM signal.\nIt "
                    L"cannot be used "
                    L"together with a standard sequential turbo pressure command."},
            {25324,
             L"This command drives the bank 2 fuel pressure regulator with a PWM signal.\nThe bank 1 fuel "
             L"pressure must be configured too."},
            {25400,
             L"This command is the positive part of a twin PWM command whose duty cycle follows its command "
             L"map.\nThe twin output can be left unused or configured as the negative part."},
            {25401, L"This command is the positive part of a proportionnal electrovalve driven by a twin PWM "
                    L"signal.\nSelect the PWM frequency in Hz matching with the electrovalve."},
            {25402,
             L"This command is the positive part of a fuel pressure regulator driven by a twin PWM signal."},
            {25403,
             L"This command is the positive part of the bank 1 intake camshaft twin PWM command.\nA phase "
             L"sensor on the bank 1 intake camshaft is needed."},
            {25404,
             L"This command is the positive part of the bank 2 intake camshaft twin PWM command.\nA phase "
             L"sensor on the bank 2 intake camshaft is needed."},
            {25405,
             L"This command is the positive part of the bank 1 exhaust camshaft twin PWM command.\nA phase "
             L"sensor on the bank 1 exhaust camshaft is needed."},
            {25406,
             L"This command is the positive part of the bank 2 exhaust camshaft twin PWM command.\nA phase "
             L"sensor on the bank 2 exhaust camshaft is needed."},
            {25407, L"This command is the positive part of the tick over proportionnal electrovalve driven "
                    L"by a twin "
                    L"PWM signal."},
            {25408,
             L"This command is the positive part of the bank 1 motorised throttle H bridge.\nIf the twin "
             L"output is not used, the bridge is synchronous; configure the twin as the negative "
             L"asynchronous "
             L"output for an asynchronous bridge.\nA push-pull command mode is needed."},
            {25409,
             L"This command is the positive part of the bank 2 motorised throttle H bridge.\nIf the twin "
             L"output is not used, the bridge is synchronous; configure the twin as the negative "
             L"asynchronous "
             L"output for an asynchronous bridge.\nA push-pull command mode is needed."},
            {25410, L"This command is the positive part of the motor 1 position setting H bridge.\nIf the "
                    L"twin output "
                    L"is not used, the bridge is synchronous; configure the twin as the negative "
                    L"asynchronous output "
                    L"for an asynchronous bridge.\nA push-pull command mode is needed."},
            {25411, L"This command is the positive part of the motor 2 position setting H bridge.\nIf the "
                    L"twin output "
                    L"is not used, the bridge is synchronous; configure the twin as the negative "
                    L"asynchronous output "
                    L"for an asynchronous bridge.\nA push-pull command mode is needed."},
            {25412, L"This command is the negative asynchronous part of the bank 1 motorised throttle H "
                    L"bridge.\nIts "
                    L"twin must be the positive synchronous output, with the same PWM frequency."},
            {25413, L"This command is the negative asynchronous part of the bank 2 motorised throttle H "
                    L"bridge.\nIts "
                    L"twin must be the positive synchronous output, with the same PWM frequency."},
            {25414,
             L"This command is the negative asynchronous part of the motor 1 position setting H bridge.\nIts "
             L"twin must be the positive synchronous output, with the same PWM frequency."},
            {25415,
             L"This command is the negative asynchronous part of the motor 2 position setting H bridge.\nIts "
             L"twin must be the positive synchronous output, with the same PWM frequency."},
            {25416,
             L"This command is the positive part of the bank 1 turbo loop servo twin command.\nIts twin must "
             L"be the negative asynchronous output."},
            {25417,
             L"This command is the positive part of the bank 2 turbo loop servo twin command.\nIts twin must "
             L"be the negative asynchronous output."},
            {25418,
             L"This command is the positive part of the sequential turbo loop servo twin command.\nIts twin "
             L"must be the negative asynchronous output."},
            {25419,
             L"This command is the negative asynchronous part of the bank 1 turbo loop servo twin "
             L"command.\nIts twin must be the positive synchronous output, with the same PWM frequency."},
            {25420,
             L"This command is the negative asynchronous part of the bank 2 turbo loop servo twin "
             L"command.\nIts twin must be the positive synchronous output, with the same PWM frequency."},
            {25421,
             L"This command is the negative asynchronous part of the sequential turbo loop servo twin "
             L"command.\nIts twin must be the positive synchronous output, with the same PWM frequency."},
            {25500,
             L"This command outputs pulses at engine angles following its command map.\nSelect the pulse # "
             L"for each engine 720° cycle."},
            {25501, L"This command is used to manage the rev-counter witch is an engine cyclical "
                    L"devices.\nSelect the "
                    L"pulse # for each engine 720° cycle matching with your rev-counter.\nThe pulses will be "
                    L"divided "
                    L"in two equal parts : one active part and one passive."},
            {25600,
             L"This command is the positive part of a twin angular command following its command map.\nThe "
             L"twin output can be left unused or configured as the negative part."},
            {25700, L"This command outputs pulses synchronous with the engine, following its two command "
                    L"maps.\nSelect "
                    L"the pulse # for each engine 720° cycle."},
            {25701,
             L"This command drives the bank 1 fuel pressure pump synchronously with the engine.\nIts second "
             L"map is shared with the bank 1 phase map."},
            {25702,
             L"This command drives the bank 2 fuel pressure pump synchronously with the engine.\nIts second "
             L"map is shared with the bank 2 phase map."},
            {25800,
             L"This command is the positive part of a twin engine synchronous command following its two "
             L"command maps.\nThe twin output can be left unused or configured as the negative part."},
            {26000,
             L"This command is the negative part of a twin command (air proportionnal electrovalve, camshaft "
             L"twin PWM, high pressure twin PWM, ...).\nIt cannot be a stand alone function until it is "
             L"coupled with the other one."},
        });
}

} // namespace vyrcmd
