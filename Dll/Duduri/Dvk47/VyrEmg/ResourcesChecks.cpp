// The check's report lines.
#include "ResourceTexts.h"
#include "StringIds.h"

void AddCheckTexts(StringTable& strings)
{
    strings.insert(
        strings.end(),
        {
            {IDS_DIRECT_NEEDS_PHASE,
             L"Direct injection cannot be executed without engine phased configuration"},
            {IDS_INJECTION_CHANNELS_TWO_RAILS, L"The ECU does not own enougth injection channels for the "
                                               L"selected kind of injection and 2 rails "
                                               L"with "},
            {IDS_CYLINDERS_TAIL, L" cylinders"},
            {IDS_INJECTION_CHANNELS,
             L"The ECU does not own enougth injection channels for the selected type of injection with "},
            {IDS_IGNITION_CHANNELS,
             L"The ECU does not own enougth ignition channels for the selected type of ignition with "},
            {IDS_CYLINDER_COUNT, L"The ECU cannot manage the selected number of cylinders"},
            {IDS_ANGLES_DECREASE, L"The angles between cylinders must no decrease"},
            {IDS_ANGLES_OPPOSED, L"The selected number of cylinders requests the angles between cylinders to "
                                 L"be paired with 360\u00B0 opposition"},
            {IDS_BANKS_NOT_ALLOWED, L"The ECU does not allow the management of cylinders banks"},
            {IDS_BANKS_NOT_FOR_COUNT,
             L"The selected cylinders number does not allow the cylinders banks management"},
            {IDS_BANKS_UNEVEN,
             L"For the selected number of cylinders, the two banks must have the same number of cylinders"},
            {IDS_BANKS_IRREGULAR,
             L"For the selected number of cylinders, each banc must be as a regular angles engine"},
            {IDS_TEETH_NOT_ALLOWED, L"The ECU does not allow the selected teeth # for the flywheel"},
            {IDS_TOOTH_TABLES_WRONG,
             L"Flywheel description tables are erroneous or not optimized : the engine "
             L"does not run correctly or at its best"},
            {IDS_PEAK_HOLD, L"The ECU does not allow the selected Peak and Hold mode for injection"},
            {IDS_INJECTION_CONFIGURATION, L"The ECU does not allow the selected injection configuration"},
            {IDS_IGNITION_CONFIGURATION, L"The ECU does not allow the selected ignition configuration"},
            {IDS_IGNITION_DELAY, L"The ignition delay is not inside the limits allowed by the ECU"},
            {IDS_LAYOUT_UNKNOWN, L"CALIBSET MAJOR ERROR\nThis Calibset cannot be used and cannot be "
                                 L"saved:\nEngine configuration not known by the ECU"},
            {IDS_DISTRIBUTED_TEETH,
             L"Distributed ignition for that flywheel type and engine cylinder # needs at least "},
            {IDS_TEETH_TAIL, L" teeth"},
            {IDS_TOOTH_TABLES_GENERAL, L"FlyWheel tables configuration general error"},
            {IDS_RAIL_VERTICAL_UNKNOWN, L"Verticale scale data not existing on rail piloting map ( rail "},
            {IDS_RAIL_HORIZONTAL_UNKNOWN, L"Horizontal scale data not existing on rail piloting map ( rail "},
            {IDS_RAIL_NO_SCALE, L"No scale data selected on injectors rail piloting map ( rail "},
            {IDS_MAIN_TEETH, L"The ECU does not allow the selected main phase teeth number"},
            {IDS_MAIN_CAMSHAFT_TOOTH, L"Camshaft tooth of main phase measurement not correct"},
            {IDS_MAIN_TYPE_UNKNOWN, L"Selected main phase type mark is not known"},
            {IDS_MAIN_TEETH_WHEEL,
             L"Selected main phase teeth number does not match with flywheel teeth number"},
            {IDS_MAIN_MARK, L"Main phase mark is not identified by the ECU"},
            {IDS_MAIN_TYPE_WHEEL,
             L"Selected main phase type does not match with flywheel teeth configuration"},
            {IDS_MAIN_CAMSHAFT_UNKNOWN, L"The camshaft assigned to the main phase is not known by the ECU"},
            {IDS_MAIN_TYPE_REFERENCES,
             L"Selected main phase type does not match with a flywheel with more than one reference"},
            {IDS_REFERENCES_TEETH,
             L"The number of teeth of the flywheel cannot fit with the selected number of references"},
            {IDS_REFERENCES_WHEEL, L"The flywheel type cannot fit with the selected number of references"},
            {IDS_AUXILIARY_NEEDS_MAIN, L"Auxiliary phases need a valid main phase"},
            {IDS_SAME_CAMSHAFT, L"The same camshaft has been assigned to several phases"},
        });
    for (unsigned i = 1; i <= 3; ++i)
    {
        const std::wstring phase = std::to_wstring(i);
        const unsigned base = IDS_AUXILIARY_TEETH + 10 * (i - 1);
        strings.insert(
            strings.end(),
            {
                {base, L"The ECU does not allow the selected teeth number for auxiliary phase " + phase},
                {base + 1, L"Crankshaft tooth measurement not correct for auxiliary phase " + phase},
                {base + 2,
                 L"The camshaft assigned to the auxiliary phase " + phase + L" is not known by the ECU"},
            });
    }
}
