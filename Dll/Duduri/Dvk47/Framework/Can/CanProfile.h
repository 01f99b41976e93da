#pragma once

#include <cstdint>
#include <vector>

// What differs between the two auxiliary CAN buses of the ECU (the X-CAN and Y-CAN modules): one
// design over a bus profile, given by each module.

// A bus type of the bus-type word and its text.
struct CanBusType
{
    uint16_t value;
    uint32_t textId;
};

// Emission identifiers a special bus type reserves for the ECU's own frames (11-bit only), and
// what the editor's table rebuild answers for a frame using one.
struct CanReservedRange
{
    uint16_t first;
    uint16_t last;
    int32_t refusal;
};

struct CanProfile
{
    // The user lists the load reads (each must be non-zero) and whose classes an emission variable
    // may have: VALUSER_LSTSEL, VALUSER_LSTINF and, on the X-CAN bus, VALUSER_LSTRME.
    std::vector<const char*> userLists;
    // No bit of the capability mask may lie outside this.
    uint16_t capabilityBits;
    // The label of reception variable n: printf form of n + 1.
    const char* labelFormat;
    // The variable kinds an emission slot may carry.
    std::vector<uint16_t> emissionKinds;
    // The editor's bus types after "Not activated", in combo order.
    std::vector<CanBusType> busTypes;
    // The bus types the restricted dialog may choose, after "Not activated".
    std::vector<CanBusType> specialTypes;
    // Per special bus type value, the identifiers it reserves.
    struct Reservation
    {
        uint16_t busType;
        CanReservedRange range;
    };
    std::vector<Reservation> reservations;
    // What the editor's OK shows for too many frames, and for each refusal of the table rebuild.
    uint32_t tooManyFramesText;
    struct Refusal
    {
        int32_t code;
        uint32_t textId;
    };
    std::vector<Refusal> refusalTexts;
    // Dialog templates: the report, the frame editor, the restricted dialog.
    uint32_t reportTemplate;
    uint32_t editorTemplate;
    uint32_t busTypeTemplate;
};
