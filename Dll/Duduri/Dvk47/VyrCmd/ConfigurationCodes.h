#pragma once

#include "CommandLimits.h"

#include <cstdint>
#include <span>

namespace vyrcmd
{

// The properties a configuration code answers (GetCommandConfigurationProperty).
enum CodeProperty : int
{
    PROP_CAPABILITY_MASK = 0,
    PROP_TWIN_ROLE = 1,
    PROP_PARTNER_CODE = 2,
    PROP_MULTIPLE_USE = 3,
    PROP_PARAMETER_MIN = 4,
    PROP_PARAMETER_MAX = 5,
    PROP_SHORT_NAME = 6,
    PROP_NEGATIVE_SHORT_NAME = 7,
    PROP_NOTE = 8,
    PROP_NEGATIVE_NOTE = 9,
    PROP_FULL_NAME = 10,
    PROP_PAIRED_FULL_NAME = 11,
    PROP_MAP_FLAGS = 12,
};

// Capability mask bits (property 0).
inline constexpr uint32_t CAP_NEEDS_PUSH_PULL = 0x0800;
inline constexpr uint32_t CAP_NEEDS_PEAK_HOLD = 0x0400;
inline constexpr uint32_t CAP_INVERSION = 0x0001;

// Twin roles (property 1).
inline constexpr uint32_t ROLE_NONE = 0;
inline constexpr uint32_t ROLE_POSITIVE = 1;
inline constexpr uint32_t ROLE_NEGATIVE_OPTIONAL = 2;
inline constexpr uint32_t ROLE_NEGATIVE_NEEDED = 3;

// Map flags (property 12).
inline constexpr uint32_t MAPF_FIRST = 0x1;
inline constexpr uint32_t MAPF_SECOND = 0x2;
inline constexpr uint32_t MAPF_THROTTLE_1 = 0x10000;
inline constexpr uint32_t MAPF_THROTTLE_2 = 0x20000;
inline constexpr uint32_t MAPF_MIRROR_MPC = 0x40000;
inline constexpr uint32_t MAPF_MIRROR_MPD = 0x80000;
inline constexpr uint32_t MAPF_MOTOR_1 = 0x1000000;
inline constexpr uint32_t MAPF_MOTOR_2 = 0x2000000;

inline constexpr uint16_t CODE_NOT_USED = 0x0001;

// The first code of each kind: ON/OFF, duty cycle (PWM), angular, engine synchronous.
inline constexpr uint16_t CODES_ON_OFF = 0x1000;
inline constexpr uint16_t CODES_DUTY_CYCLE = 0x2000;
inline constexpr uint16_t CODES_ANGULAR = 0x3000;
inline constexpr uint16_t CODES_SYNCHRONOUS = 0x4000;

// The codes the instance, the checks and the dialogs single out.
inline constexpr uint16_t CODE_ON_OFF_FIXED = 0x1000;
inline constexpr uint16_t CODE_INTAKE_DELAY_1 = 0x2011;
inline constexpr uint16_t CODE_INTAKE_DELAY_2 = 0x2012;
inline constexpr uint16_t CODE_EXHAUST_DELAY_1 = 0x2013;
inline constexpr uint16_t CODE_EXHAUST_DELAY_2 = 0x2014;
// The twin commands of the motorised throttles and the position setting electric motors:
// positive synchronous, then negative asynchronous outputs.
inline constexpr uint16_t CODE_THROTTLE_1 = 0x2808;
inline constexpr uint16_t CODE_THROTTLE_2 = 0x2809;
inline constexpr uint16_t CODE_MOTOR_1 = 0x280A;
inline constexpr uint16_t CODE_MOTOR_2 = 0x280B;
inline constexpr uint16_t CODE_THROTTLE_1_ASYNC = 0x280C;
inline constexpr uint16_t CODE_THROTTLE_2_ASYNC = 0x280D;
inline constexpr uint16_t CODE_MOTOR_1_ASYNC = 0x280E;
inline constexpr uint16_t CODE_MOTOR_2_ASYNC = 0x280F;
inline constexpr uint16_t CODE_REV_COUNTER = 0x3001;
// The engine synchronous fuel pressure commands, mirrored into MAP_PHASE_MPC and MAP_PHASE_MPD.
inline constexpr uint16_t CODE_FUEL_PRESSURE_SYNC_1 = 0x4001;
inline constexpr uint16_t CODE_FUEL_PRESSURE_SYNC_2 = 0x4002;

// Which pair of limits bounds a code's parameter.
enum class ParameterLimits : uint8_t
{
    None,
    Pwm,
    SoftwarePwm,
    ProportionalValve,
    Angular,
    EngineSynchronous,
};

struct CodeDescriptor
{
    uint16_t code;
    uint32_t fullName; // string id n; the other ids follow from it
    uint32_t capabilityMask;
    uint8_t role;
    uint16_t partner;
    bool multipleUse;
    ParameterLimits limits;
    uint32_t mapFlags;
};

// Every known code, in code order; 0x200A to 0x200C have no descriptor.
std::span<const CodeDescriptor> AllCodeDescriptors();

// Null for a code without descriptor.
const CodeDescriptor* FindCodeDescriptor(uint32_t code);

// Any property not given for a code, and every property of an unknown code, is 0. The parameter
// bounds come from the limits passed in (the instance's current limits).
uint32_t GetCommandConfigurationProperty(int property, uint32_t code, const CommandLimits& limits);

// Shorthands for the properties the checks use most.
uint32_t TwinRole(uint32_t code);
uint32_t PartnerCode(uint32_t code);

} // namespace vyrcmd
