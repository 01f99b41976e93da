#include "Framework/Dialogs/PeakHoldForm.h"

const PeakHoldForm& CmdPeakHoldForm()
{
    // 1086 has no help: it is not a control of the template.
    static const PeakHoldForm form{
        1014,
        {1085, 1087, 1088, 1089, 1090},
        {1091, 1092, 1093, 1094, 1095},
        {1096, 1097, 1098, 1099, 1100},
        17200,
        17201,
        17202,
        17203,
        19100,
        19101,
        19102,
        {{1085, 1085, 19100}, {1087, 1090, 19100}, {1091, 1095, 19101}, {1096, 1100, 19102}},
        L"Peak and hold device command",
        L"Peak level in milliAmps",
        L"Hold level in milliAmps",
    };
    return form;
}

const PeakHoldForm& EmgPeakHoldForm()
{
    static const PeakHoldForm form{
        1014,
        {1117, 1119, 1118, 1120, 1121},
        {1122, 1123, 1124, 1125, 1126},
        {1181, 1182, 1183, 1184, 1185},
        17700,
        17701,
        17702,
        17703,
        21000,
        21001,
        21002,
        {{1117, 1121, 21000}, {1122, 1126, 21001}, {1181, 1185, 21002}},
        L"Peak and Hold injectors command",
        L"Peak level in milliAmperes",
        L"Hold level in milliAmperes",
    };
    return form;
}
