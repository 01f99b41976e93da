#pragma once

#include <cstdint>
#include <vector>

// The test command table: word 0 its byte size (8), word 1 the command word, word 2 the command's
// activation time, word 3 its period (1000 while a command runs).
inline constexpr size_t TEST_TABLE_WORDS = 4;
inline constexpr uint16_t TEST_TABLE_BYTES = 8;
enum TestCommandWord : uint16_t
{
    TEST_MODE = 0x8000,
    TEST_IGNITION = 0x4000,
    TEST_INJECTION = 0x2000,
    TEST_RESERVED_BITS = 0x1F00,
    TEST_CHANNEL_BITS = 0x00FF,
};
inline constexpr uint16_t INJECTION_TIME = 10000;
inline constexpr uint16_t COMMAND_PERIOD = 1000;

// The command that ends the test mode.
inline const std::vector<uint16_t> EXIT_COMMAND{TEST_TABLE_BYTES, 0, 0, 0};

// A table of the test command layout whose command word says the ECU has left test mode.
inline bool LeftTestMode(const std::vector<uint16_t>& table)
{
    return table.size() == TEST_TABLE_WORDS && !(table[1] & TEST_MODE);
}
