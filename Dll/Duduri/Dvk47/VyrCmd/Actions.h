#pragma once

#include "EditedOutputs.h"

#include "Framework/Protocol/ConfigInstance.h"

class CCmdInstance;

namespace vyrcmd
{

// The dialog an edit action opens on the output it found (CCmdInstance::editedOutput).
enum class EditDialog
{
    Output,     // the output's configuration
    MapScale,   // the scale inputs of one of its command maps
    MotorPid,   // the scale inputs of an electric-motor or throttle PID map
    RevCounter, // the rev counter's pulses
};

// Runs the dialog modally. Cancel leaves the end of the action to the protocol. OK writes the
// edited command records that differ from the current ones, which the protocol then sends when a
// machine is connected; after a failed write the action is over and nothing is sent.
ActionOutcome OpenEditDialog(CCmdInstance& inst, EditDialog dialog);

// The write-back of an OK: each edited record is compared word by word with its output's current
// record and written only when it differs; every written output is marked for transmission.
// False when a write failed: the action is then ended, and what was written so far stays.
bool WriteEditedOutputs(CCmdInstance& inst, const EditedOutputs& edited);

} // namespace vyrcmd
