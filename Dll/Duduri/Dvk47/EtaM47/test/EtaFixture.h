#pragma once

// An EtaM47 session on the host stand-in: the displays begun as the host begins them, and what
// the user saw in their lists.

#include "StringIds.h"

#include "host/Abi.h"
#include "host/Testing.h"

#include <plat/Constants.h>
#include <plat/Dialog.h>
#include <plat/DialogDriver.h>
#include <plat/ListView.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace etam47::test
{

using namespace host; // the request codes and results

inline constexpr int32_t kIndex = 8;
inline constexpr uint32_t kConfigurationTemplate = IDD_CONFIGURATION;
inline constexpr uint32_t kTuningTemplate = IDD_TUNING_LIST;
inline constexpr int kConfigurationList = IDC_CONFIGURATION_LIST;
inline constexpr int kTuningList = IDC_TUNING_LIST;
inline constexpr int32_t kFlagsOfClass1 = static_cast<int32_t>(0x80000000);
inline constexpr int32_t kSensorCategory = 0x4;
inline constexpr int32_t kCommandCategory = 0x8;

using Row = std::vector<std::wstring>;

// The rows of a list view, each with the text of every column.
inline std::vector<Row> Rows(const plat::ListView& list)
{
    std::vector<Row> rows;
    for (int item = 0; item < list.GetItemCount(); ++item)
    {
        Row row;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            row.push_back(list.GetItemText(item, column));
        rows.push_back(row);
    }
    return rows;
}

// The rows of one topic: from the row of that label to the blank row that closes the topic.
inline std::vector<Row> Topic(const std::vector<Row>& rows, const std::wstring& label)
{
    std::vector<Row> topic;
    for (const Row& row : rows)
    {
        if (topic.empty() && (row.empty() || row[0] != label))
            continue;
        topic.push_back(row);
        if (row == Row{L"", L""})
            break;
    }
    return topic;
}

// A table of 16-bit words of that many bytes, word 0 its size, the words given set.
inline std::vector<uint16_t> Words(uint16_t bytes, const std::vector<std::pair<size_t, uint16_t>>& set)
{
    std::vector<uint16_t> words(bytes / 2, 0);
    words[0] = bytes;
    for (const auto& [word, value] : set)
        words.at(word) = value;
    return words;
}

// The heading and width of each column of a list view.
using Column = std::pair<std::wstring, int>;
inline std::vector<Column> Columns(const plat::ListView& list)
{
    std::vector<Column> columns;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        columns.emplace_back(list.GetColumnText(column), list.GetColumnWidth(column));
    return columns;
}

class EtaTest : public host::HostTest
{
protected:
    using Step = std::function<void(plat::Dialog&, plat::DialogDriver&)>;

    void SetUp() override
    {
        eta = &host.Load("EtaM47");
        host.calibset.userValues["VALUSER_LSTSEN"] = kSensorCategory;
        host.calibset.userValues["VALUSER_LSTCMD"] = kCommandCategory;
    }

    // A configuration table the display looks for by category.
    host::Object& AddTable(const std::string& name, int32_t id, const std::vector<uint16_t>& words,
                           int32_t category = 0)
    {
        host::Object& table = host.calibset.Add(host::Object::Of(name, id, words));
        table.attr10 = 1;
        table.categoryMask = category;
        table.flags = kFlagsOfClass1;
        return table;
    }

    // A variable or map the host marks as tunable.
    host::Object& AddTunable(const std::string& name, host::Kind kind, int32_t id, const std::string& title,
                             const std::string& comment)
    {
        host::Object& object = host.calibset.Add(host::Object::Of(name, id, int32_t{0}));
        object.kind = kind;
        object.attr10 = 1;
        object.attr28 = 1;
        object.text = title;
        object.valueText = comment;
        return object;
    }

    // A measurement input of the measurement-input table: its variable and channel type code.
    struct Input
    {
        std::string name;
        int32_t id;
        uint16_t type;
    };
    // The measurement-input table of these inputs, with a variable of each name.
    void AddInputs(const std::vector<Input>& inputs)
    {
        std::vector<uint16_t> body;
        for (const Input& input : inputs)
        {
            std::vector<uint16_t> record(16, 0);
            record[0] = static_cast<uint16_t>(input.id & 0xFFFF);
            record[1] = static_cast<uint16_t>(static_cast<uint32_t>(input.id) >> 16);
            record[6] = input.type;
            body.insert(body.end(), record.begin(), record.end());
            if (!host.calibset.Find(input.name))
                host.calibset.Add(host::Object::Of(input.name, input.id, int32_t{0}));
        }
        AddTable("TAB_CNFSEN", 0x7000, host::Sized16(body), kSensorCategory);
    }

    // The command table of outputs of these codes, each with its own table (of that many bytes,
    // with its code in word 6 and `pulses` in word 16) titled "Output n".
    struct Output
    {
        uint16_t code;
        uint16_t bytes = 40;
        uint16_t pulses = 0;
    };
    void AddOutputs(const std::vector<Output>& outputs)
    {
        std::vector<uint16_t> body;
        for (size_t i = 0; i < outputs.size(); ++i)
        {
            const int32_t id = 0x7100 + static_cast<int32_t>(i);
            body.insert(body.end(), {outputs[i].code, static_cast<uint16_t>(id), 0});
            std::vector<uint16_t> table = Words(outputs[i].bytes, {{6, outputs[i].code}});
            if (table.size() > 16)
                table[16] = outputs[i].pulses;
            host::Object& own =
                host.calibset.Add(host::Object::Of("TAB_OUT_" + std::to_string(i), id, table));
            own.text = "Output " + std::to_string(i + 1);
        }
        AddTable("TAB_CMDSUM", 0x7001, host::Sized16(body), kCommandCategory);
    }

    void QueueStep(const Step& step)
    {
        host.user.QueueDialog([step](plat::DialogDriver& driver) { step(*driver.Get(), driver); });
    }

    void ShowConfiguration(const std::string& name = "ETA", int32_t index = kIndex)
    {
        eta->Call("DEBSETETA", static_cast<uint32_t>(index), name);
    }
    void ShowTuningList(const std::string& name = "LST", int32_t index = kIndex)
    {
        eta->Call("DEBSETLST", static_cast<uint32_t>(index), name);
    }

    // The rows of a display as the user saw them once it opened; the user then presses OK.
    std::vector<Row> RowsShown(int listId, const std::function<void()>& begin)
    {
        std::vector<Row> rows;
        QueueStep(
            [&rows, listId](plat::Dialog& dialog, plat::DialogDriver& driver)
            {
                if (auto* list = dialog.Find<plat::ListView>(listId))
                    rows = Rows(*list);
                driver.PressOk();
            });
        begin();
        return rows;
    }
    std::vector<Row> ConfigurationRows()
    {
        return RowsShown(
            kConfigurationList, [this] { ShowConfiguration(); });
    }
    std::vector<Row> TuningRows()
    {
        return RowsShown(
            kTuningList, [this] { ShowTuningList(); });
    }

    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host.user.messageBoxes)
            texts.push_back(box.request.text);
        return texts;
    }
    std::vector<std::string> EndedActions() const
    {
        std::vector<std::string> names;
        for (const host::Request& request : host.log.Of(ACT_END_ACTION))
            names.push_back(request.name);
        return names;
    }

    host::Module* eta = nullptr;
};

} // namespace etam47::test
