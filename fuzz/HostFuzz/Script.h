#pragma once

// The vocabulary of the call script and of the user's answers: what a byte of each stream means.
// The driver reads it and the seed corpus is written in it.

#include <cstdint>

namespace hostfuzz
{

// One call of the script: an op byte, a document byte, then what the op needs.
enum class Op : uint8_t
{
    Open,       // the open export with the module's object
    Action,     // any action export (a byte picks it), an object name
    Display,    // any display export (a byte), its arguments
    Save,       // the save export with the module's object
    Close,      // the close export with the module's object
    Begin,      // a begin export (a byte), the module's object
    Cancel,     // the cancel export of the action running on the document
    Tick,       // the clock advances (a byte of milliseconds) and the timer exports run
    Connection, // the machine comes or goes
    Count,
};

// Document byte: below kOtherDocuments the usual document 8; above, one of a few others (another
// document, the first and last slots, slots out of range).
inline constexpr uint8_t kOtherDocuments = 200;
inline constexpr uint32_t kDocument = 8;

// Name byte: 0 the module's object, below kNearNames an object of the Calibset, below
// kRandomName the module's object slightly wrong, from there a text of the stream.
inline constexpr uint8_t kNearNames = 200;
inline constexpr uint8_t kRandomName = 240;

// An export called while a message box or dialog is open.
enum class Reentry : uint8_t
{
    Close,
    Open,
    Cancel,
    Begin,
    Change, // a change notification export with an object name
    Save,
    Any, // any action export
    Count,
};

// Message box byte: the low three bits pick the button (0: its default), kMeanwhile first makes
// the host call an export (a Reentry byte follows).
inline constexpr uint8_t kMeanwhile = 0x80;

// Dialog: a byte of acts (below kMaxActs), each act a byte (DialogAct) and its arguments, then a
// byte of how it ends (DialogEnd).
inline constexpr uint8_t kMaxActs = 8;
enum class DialogAct : uint8_t
{
    Click,
    Type,
    PickCombo,
    Trackbar,
    Spin,
    ListClick,
    Tab,
    Help,
    Meanwhile, // a Reentry byte follows
    Enter,
    Count,
};
enum class DialogEnd : uint8_t
{
    Leave, // left open: it ends with Cancel
    Ok,
    Cancel,
    Escape,
    Count,
};

} // namespace hostfuzz
