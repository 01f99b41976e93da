#include "plat/DataExchange.h"

#include "plat/Button.h"
#include "plat/ComboBox.h"
#include "plat/Constants.h"
#include "plat/Dialog.h"
#include "plat/Edit.h"
#include "plat/MessageBox.h"
#include "plat/ModuleState.h"
#include "plat/Notifications.h"
#include "plat/Text.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

namespace plat
{

namespace
{

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// Blanks, an optional sign, decimal digits, blanks; nothing else. Values too large for 64 bits
// of headroom are refused here, the caller checks its own type's range.
std::optional<int64_t> ParseDecimal(const std::wstring& text, bool allowMinus)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
    {
        negative = text[i] == L'-';
        if (negative && !allowMinus)
            return std::nullopt;
        ++i;
    }
    const size_t digits = i;
    int64_t value = 0;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
    {
        value = value * 10 + (text[i] - L'0');
        if (value > (int64_t{1} << 33))
            return std::nullopt;
        ++i;
    }
    if (i == digits)
        return std::nullopt;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i != text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::wstring WithBounds(const std::wstring& low, const std::wstring& high)
{
    std::wstring text = kEnterIntegerBetween;
    text.replace(text.find(L"%1"), 2, low);
    text.replace(text.find(L"%2"), 2, high);
    return text;
}

// The caption of the platform's own boxes: the module's name, as the application's title.
std::wstring AppTitle(const Dialog& dialog)
{
    const ModuleState* module = dialog.Module();
    if (!module)
        return std::wstring();
    std::string name = module->Path().substr(module->Path().find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    return AnsiToWide(name);
}

} // namespace

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate) : dialog_(dialog), saving_(saveAndValidate)
{
}

// The control to exchange, as the kind the exchange needs; null once an exchange has failed or
// when the dialog has no such control.
template <class T>
T* DataExchange::Control(int id)
{
    if (!Active())
        return nullptr;
    last_ = dialog_.GetDlgItem(id);
    return dynamic_cast<T*>(last_);
}

void DataExchange::Fail(const std::wstring& message)
{
    failed_ = true;
    const auto dialogLife = dialog_.LifeToken();
    const auto controlLife = last_ ? last_->LifeToken() : nullptr;
    ShowMessageBox(&dialog_, message, AppTitle(dialog_), MB_OK | MB_ICONEXCLAMATION);
    // The user may have made the host close the dialog while the box was open.
    if (*dialogLife && controlLife && *controlLife)
        dialog_.GotoDlgCtrl(last_);
}

void DataExchange::Text(int id, std::wstring& value)
{
    Window* control = Control<Window>(id);
    if (!control)
        return;
    if (saving_)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

// Decimal text of an integer type; saving refuses what is no number or out of the type's range.
template <class T>
void DataExchange::Number(int id, T& value, const wchar_t* refusal)
{
    Window* control = Control<Window>(id);
    if (!control)
        return;
    if (!saving_)
    {
        control->SetWindowText(std::to_wstring(value));
        return;
    }
    const std::optional<int64_t> parsed = ParseDecimal(control->GetWindowText(), std::is_signed_v<T>);
    if (!parsed || *parsed < std::numeric_limits<T>::min() || *parsed > std::numeric_limits<T>::max())
    {
        Fail(refusal);
        return;
    }
    value = static_cast<T>(*parsed);
}

void DataExchange::Int(int id, int32_t& value)
{
    Number(id, value, kEnterInteger);
}

void DataExchange::UInt(int id, uint32_t& value)
{
    Number(id, value, kEnterPositiveInteger);
}

void DataExchange::ComboText(int id, std::wstring& value)
{
    auto* combo = Control<ComboBox>(id);
    if (!combo)
        return Text(id, value);
    if (saving_)
        value = combo->GetWindowText();
    else if (combo->SelectString(-1, value) == CB_ERR && combo->HasEdit())
        combo->SetWindowText(value);
}

void DataExchange::ComboExact(int id, std::wstring& value)
{
    auto* combo = Control<ComboBox>(id);
    if (!combo)
        return Text(id, value);
    if (saving_)
    {
        value = combo->GetWindowText();
        return;
    }
    const int found = combo->FindStringExact(-1, value);
    if (found != CB_ERR)
        combo->SetCurSel(found);
    else if (combo->HasEdit())
        combo->SetWindowText(value);
}

void DataExchange::ComboIndex(int id, int& index)
{
    auto* combo = Control<ComboBox>(id);
    if (!combo)
        return;
    if (saving_)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DataExchange::Check(int id, int& state)
{
    auto* button = Control<Button>(id);
    if (!button)
        return;
    if (saving_)
        state = button->GetCheck();
    else
        button->SetCheck(state);
}

void DataExchange::Radio(int firstId, int& index)
{
    if (!Active())
        return;
    const std::vector<Window*> controls = dialog_.Controls();
    auto it = std::find_if(controls.begin(), controls.end(),
                           [firstId](Window* w) { return w->GetDlgCtrlID() == firstId; });
    last_ = it == controls.end() ? nullptr : *it;
    if (saving_)
        index = -1;
    for (int i = 0; it != controls.end() && (*it)->Kind() == WindowKind::RadioButton; ++it, ++i)
    {
        if (i > 0 && ((*it)->GetStyle() & WS_GROUP))
            break;
        auto* button = static_cast<Button*>(*it);
        if (!saving_)
            button->SetCheck(i == index ? 1 : 0);
        else if (button->GetCheck() == 1 && index == -1)
            index = i;
    }
}

template <class T>
void DataExchange::Bounded(T value, T minValue, T maxValue)
{
    if (saving_ && Active() && (value < minValue || value > maxValue))
        Fail(WithBounds(std::to_wstring(minValue), std::to_wstring(maxValue)));
}

void DataExchange::Range(int32_t value, int32_t minValue, int32_t maxValue)
{
    Bounded(value, minValue, maxValue);
}

void DataExchange::Range(uint32_t value, uint32_t minValue, uint32_t maxValue)
{
    Bounded(value, minValue, maxValue);
}

} // namespace plat
