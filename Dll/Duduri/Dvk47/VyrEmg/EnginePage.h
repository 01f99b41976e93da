#pragma once

#include "EditorPage.h"

#include <vector>

// The Engine tab: the cylinder count, the flywheel (mark kind, occurrences, actual teeth) and the
// synchronisation test RPM. Its store regenerates the tooth tables.
class CZorCalMot : public CEditorPage
{
public:
    explicit CZorCalMot(CZorCalEmgDialog& editor);

    void Refresh() override;
    bool Store() override;

private:
    // The radios, the teeth list and the RPM edit, after any change of a combo or radio.
    void FillDependent();
    void OnCylinders();
    void OnTeeth();
    void OnOccurrences();
    void OnCancelCylinders();
    void OnCancelTeeth();
    void OnCancelOccurrences();
    void SetMarkKind(int kind);

    int teeth_ = 8;
    int occurrence_ = 0;
    int markKind_ = -2;
    int cylinders_ = 0;
    int syncRpm_ = 0;
    int phaseType_ = 0;
    std::vector<int> cylinderList_, teethList_;
};
