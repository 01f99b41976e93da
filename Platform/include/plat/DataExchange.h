#pragma once

#include <cstdint>
#include <string>

namespace plat
{

class Dialog;
class Window;

// The platform's own messages of a refused exchange.
inline constexpr const wchar_t* kEnterInteger = L"Enter an integer.";
inline constexpr const wchar_t* kEnterPositiveInteger = L"Enter a positive integer.";
inline constexpr const wchar_t* kEnterIntegerBetween = L"Enter an integer between %1 and %2.";

// Moves values between a dialog's controls and its members, both ways. Saving reads the
// controls; a refused value shows the platform's message, puts the focus back on the control
// (the whole text selected) and stops the exchange: every later call does nothing.
class DataExchange
{
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);

    bool IsSaving() const { return saving_; }
    bool Failed() const { return failed_; }

    // The window text of an edit, a static or a combo.
    void Text(int id, std::wstring& value);
    // Decimal integers with optional sign and blanks around; out of range of the type is refused.
    void Int(int id, int32_t& value);
    void UInt(int id, uint32_t& value);
    // Combos: the selected text; loading selects the first entry beginning with the value.
    void ComboText(int id, std::wstring& value);
    // Combos: loading selects the entry equal to the value (any case).
    void ComboExact(int id, std::wstring& value);
    void ComboIndex(int id, int& index);
    void Check(int id, int& state);
    // The index of the checked button in the radio group that begins with firstId, -1 for none.
    void Radio(int firstId, int& index);

    // Range checks of the value last exchanged, when saving.
    void Range(int32_t value, int32_t minValue, int32_t maxValue);
    void Range(uint32_t value, uint32_t minValue, uint32_t maxValue);

private:
    bool Active() const { return !failed_; }
    void Fail(const std::wstring& message);
    template <class T>
    T* Control(int id);
    template <class T>
    void Number(int id, T& value, const wchar_t* refusal);
    template <class T>
    void Bounded(T value, T minValue, T maxValue);

    Dialog& dialog_;
    bool saving_;
    bool failed_ = false;
    Window* last_ = nullptr;
};

} // namespace plat
