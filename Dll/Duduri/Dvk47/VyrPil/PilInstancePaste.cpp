#include "PilInstance.h"

#include "CalCosDialog.h"
#include "PasteRecord.h"
#include "StringIds.h"

#include "Framework/Host/FailedRequest.h"
#include "Framework/Host/InstanceRequests.h"
#include "Framework/Host/TextListRequests.h"
#include "Framework/Host/ValueRequests.h"
#include "Framework/Host/VariableRequests.h"
#include "Framework/Tables/WordPair.h"
#include "Framework/Text/TextLoad.h"

#include "plat/MainWindow.h"

using namespace vyrpil;

namespace
{

// The selector of the text lists a copy reads.
constexpr int32_t COPIED_TEXTS = 1;

} // namespace

uint32_t CPilInstance::CopyRefusal() const
{
    if (pendingModule < 0)
        return IDS_COPY_INTERNAL_ERROR;
    const auto m = static_cast<size_t>(pendingModule);
    if (ModuleState(m) == CHECK_NOT_RECEIVED)
        return IDS_COPY_NOT_RECEIVED;
    // A record re-read short under its kept state is as unusable as an erroneous one.
    return ValidRecord(m).empty() ? uint32_t{IDS_COPY_ERRONEOUS} : 0;
}

uint32_t CPilInstance::PasteRefusal(int kind)
{
    if (pendingModule < 0)
        return IDS_COPY_INTERNAL_ERROR;
    const auto m = static_cast<size_t>(pendingModule);
    if (GetVariableClassStrict(*this, GetTableName(m)) == 0)
        return IDS_NOT_RECEIVED;
    if (!copyBuffer.valid)
        return IDS_NOTHING_COPIED;
    if (GetVariableClassStrict(*this, GetMapName(m)) == 0)
        return IDS_NOT_RECEIVED;
    if (kind == ACTION_SPECIAL_PASTE && !HasRecordShape(copyBuffer.recordWords))
        return IDS_FORMAT_UNKNOWN;
    return 0;
}

// The buffer takes the copy only once every read succeeded: a failed copy leaves the last one.
ActionOutcome CPilInstance::CopyModule()
{
    const auto m = static_cast<size_t>(pendingModule);
    const std::string variable = GetVariableName(m);
    const std::string map = GetMapName(m);
    CPilCopyBuffer copy;
    if (!GetAllTexts(*this, variable, COPIED_TEXTS, copy.variableHeadings, TextList::A) ||
        !GetAllTexts(*this, variable, COPIED_TEXTS, copy.variableComments, TextList::B) ||
        !GetAllTexts(*this, map, COPIED_TEXTS, copy.mapHeadings, TextList::A) ||
        !GetAllTexts(*this, map, COPIED_TEXTS, copy.mapComments, TextList::B) ||
        !ReadValueArray16(*this, map, copy.mapWords))
    {
        Message(IDS_COPY_INTERNAL_ERROR, MB_ERROR);
        EndAction(*this);
        return ActionOutcome::Ended;
    }
    const std::span<const uint16_t> record = ValidRecord(m);
    copy.recordWords.assign(record.begin(), record.end());
    copy.verticalName = InputName(VerticalInput(record));
    copy.horizontalName = InputName(HorizontalInput(record));
    copyBuffer.Assign(copy);
    return ActionOutcome::Accepted;
}

std::string CPilInstance::InputName(uint32_t id)
{
    std::string name;
    if (id != 0)
        GetVariableNameById(*this, static_cast<int32_t>(id), name);
    return name;
}

// Texts and map go over whatever their writes answer; the record's scale inputs are found again
// by name in this Calibset. The paste works on its own copy of the buffer, which another
// document's copy may replace while a request of this one is under way.
ActionOutcome CPilInstance::PasteModule()
{
    const auto m = static_cast<size_t>(pendingModule);
    const CPilCopyBuffer b = copyBuffer;
    const std::string variable = GetVariableName(m);
    const std::string map = GetMapName(m);
    SetAllTexts(*this, variable, b.variableHeadings, TextListWrite::A);
    SetAllTexts(*this, variable, b.variableComments, TextListWrite::B);
    SetAllTexts(*this, map, b.mapHeadings, TextListWrite::A);
    SetAllTexts(*this, map, b.mapComments, TextListWrite::B);
    std::vector<uint16_t> stored;
    if (ReadValueArray16(*this, map, stored) && stored != b.mapWords)
        WriteMap(map, b.mapWords);
    std::vector<uint16_t> record = b.recordWords;
    StorePairInput(record, REC_VERTICAL_LOW, VariableIdOrNone(*this, b.verticalName));
    StorePairInput(record, REC_HORIZONTAL_LOW, VariableIdOrNone(*this, b.horizontalName));
    return WriteChangedRecord(m, record) ? ActionOutcome::Accepted : ActionOutcome::Ended;
}

ActionOutcome CPilInstance::RunSpecialPasteDialog()
{
    const auto m = static_cast<size_t>(pendingModule);
    std::wstring title = RecordTitle(m);
    if (title.empty())
        title = LoadTextW(IDS_SPECIAL_PASTE_CAPTION);
    CZorCalCosDialog dialog(plat::MainWindow(), *this, title + L" " + GetMachineName(*this), m);
    return RunEditDialog(dialog, [&] { return StoreSpecialPaste(dialog.Chosen()); });
}

// In the order of the dialog's OK: the chosen texts, the map, then the record.
bool CPilInstance::StoreSpecialPaste(const SpecialPaste& paste)
{
    const auto m = static_cast<size_t>(pendingModule);
    const std::string variable = GetVariableName(m);
    const std::string map = GetMapName(m);
    const CPilCopyBuffer& b = paste.buffer;
    if (paste.variableHeadings)
        SetAllTexts(*this, variable, b.variableHeadings, TextListWrite::A);
    if (paste.variableComments)
        SetAllTexts(*this, variable, b.variableComments, TextListWrite::B);
    if (paste.mapHeadings)
        SetAllTexts(*this, map, b.mapHeadings, TextListWrite::A);
    if (paste.mapComments)
        SetAllTexts(*this, map, b.mapComments, TextListWrite::B);
    if (paste.map)
        WriteMap(map, b.mapWords);
    return StoreEditedRecord(paste.record);
}
