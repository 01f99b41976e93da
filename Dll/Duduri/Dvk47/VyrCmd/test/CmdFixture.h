#pragma once

// A VyrCmd session on the host stand-in: a Calibset of auxiliary outputs built in code, and the
// views of what the host sees (report rows, messages, written values).

#include "host/Testing.h"

#include "Framework/Host/RequestCodes.h"

#include <plat/Dialog.h>
#include <plat/ListView.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyrcmd::test
{

inline constexpr const char* kConfigTable = "TAB_CNFCMD";
inline constexpr const char* kSummary = "TAB_CMDSUM";
inline constexpr const char* kInputs = "TAB_CNFSEN";
inline constexpr const char* kBank = "VAL_BANK";
inline constexpr int32_t kConfigId = 0x100;
inline constexpr int32_t kSummaryId = 0x101;
inline constexpr int32_t kInputsId = 0x102;
inline constexpr int32_t kBankId = 0x103;
inline constexpr int32_t kFlagsOfClass1 = static_cast<int32_t>(0x80000000);

// The codes of an output without twin, but for those mirrored into MAP_PHASE_MPC and MAP_PHASE_MPD;
// the twin families too for an output with a twin.
inline constexpr std::array<uint32_t, 8> kSingleCodes{0x7, 0, 0x01FFE3FF, 0, 0x3, 0, 0x1, 0};
inline constexpr std::array<uint32_t, 8> kTwinCodes{0x7, 0x1, 0x01FFE3FF, 0x3FFFFF, 0x3, 0x1, 0x1, 0x1};

struct OutputSpec
{
    uint16_t code = 0x0001;
    uint16_t mode = 0;
    uint16_t parameter = 0;
    uint32_t modes = 0xC000;
    std::array<uint32_t, 8> allowed = kSingleCodes;
    uint32_t twin = 0xFFFF;
    uint32_t firstMap = 0;
    uint32_t secondMap = 0;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;
};

inline std::string TableName(size_t i)
{
    return "TAB_CMD_" + std::to_string(i);
}

inline std::string DescriptionName(size_t i)
{
    return "TXT_CMD_" + std::to_string(i);
}

inline std::vector<uint16_t> Record(uint16_t code, uint16_t mode, uint16_t parameter)
{
    return {40, 4, 7, 9, 11, 13, code, mode, 0, 0, 0, 0, 0, 0, 0, 0, parameter, 0, 0, 0};
}

class VyrCmdTest : public host::HostTest
{
protected:
    void SetUp() override
    {
        cmd = &host.Load("VyrCmd");
        for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTPIL",
                                 "VALUSER_LSTPID", "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTRYC"})
            host.calibset.userValues[list] = 0x10;
    }

    // A Calibset whose configuration table lists these outputs, with their command records,
    // descriptions, summary, inputs table and bank value.
    void Build(const std::vector<OutputSpec>& outputs)
    {
        auto& set = host.calibset;
        std::vector<uint32_t> words{0, 0, kSummaryId, kInputsId, kBankId};
        for (size_t i = 0; i < outputs.size(); ++i)
        {
            const OutputSpec& o = outputs[i];
            words.insert(words.end(), {uint32_t(0x200 + i), o.firstMap, o.secondMap, o.firstValue,
                                       o.secondValue, uint32_t(0x300 + i), o.modes});
            words.insert(words.end(), o.allowed.begin(), o.allowed.end());
            words.insert(words.end(), {o.twin, 100, 1000, 100});
            host::Object& record = set.Add(
                host::Object::Of(TableName(i), int32_t(0x200 + i), Record(o.code, o.mode, o.parameter)));
            record.flags = kFlagsOfClass1;
            record.text = "Output " + std::to_string(i + 1);
            set.Add(host::Object::Of(DescriptionName(i), int32_t(0x300 + i), std::string()));
        }
        words[0] = static_cast<uint32_t>(4 * words.size());
        set.Add(host::Object::Of(kConfigTable, kConfigId, words));
        set.Add(host::Object::Of(kSummary, kSummaryId, host::Sized16({})));
        set.Add(host::Object::Of(kInputs, kInputsId, host::Sized16({})));
        set.Add(host::Object::Of(kBank, kBankId, int32_t{1}));
    }

    void Open(int32_t index = 8) { cmd->Open(static_cast<uint32_t>(index), kConfigTable); }

    std::vector<uint16_t> Words16(const std::string& name)
    {
        return std::get<std::vector<uint16_t>>(host.calibset.At(name).value);
    }
    std::string Text(const std::string& name) { return std::get<std::string>(host.calibset.At(name).value); }

    // The rows of the report window, or none while it does not exist.
    static plat::Dialog* ReportWindow()
    {
        for (plat::Dialog* dialog : plat::OpenDialogs())
            if (dialog->GetWindowText().rfind(L"Auxiliary outputs configuration errors", 0) == 0)
                return dialog;
        return nullptr;
    }
    static std::vector<std::wstring> ReportRows()
    {
        std::vector<std::wstring> rows;
        plat::Dialog* report = ReportWindow();
        auto* list = report ? report->Find<plat::ListView>(1001) : nullptr;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i, 0));
        return rows;
    }

    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(box.request.text);
        return texts;
    }

    size_t Count(int32_t code, const std::string& name) const { return host.log.Of(code, name).size(); }

    host::Module* cmd = nullptr;
};

} // namespace vyrcmd::test
