#pragma once

// An EtaM47 session on the host stand-in: the displays begun as the host begins them, and what
// the user saw in their lists.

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
inline constexpr uint32_t kConfigurationTemplate = 1010;
inline constexpr uint32_t kTuningTemplate = 1011;
inline constexpr int kConfigurationList = 1074;
inline constexpr int kTuningList = 1076;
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
