#pragma once

#include "Framework/Host/HostAbi.h"
#include "Framework/Host/RequestCodes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class CModuleApp;

// One ACTIONDLL call. A library whose host offers no ACTIONDLL answers HOST_ERR_INTERNAL itself
// instead of calling through a null pointer; so does a muted slot (ModuleApp.h) for everything
// but the end of an action and a save's verdict.
int32_t CallHost(const CModuleApp* app, int32_t index, RequestCode code, const std::string& name,
                 HostBuffer& buffer);

// Frees what the buffer points to (reply, or a payload the host gave back) and empties it.
void FreeData(HostBuffer& buffer) noexcept;

// Payloads, allocated with the one allocator of the host boundary.
HostBuffer IntPayload(int32_t value);
HostBuffer BytesPayload(const void* bytes, std::size_t count);
HostBuffer TextPayload(const std::string& text);
HostBuffer TextListPayload(const std::vector<std::string>& texts);
HostBuffer Words16Payload(const std::vector<uint16_t>& words);
// A fixed record of little-endian 32-bit words.
HostBuffer RecordPayload(std::initializer_list<uint32_t> words);

// Reply shape checks.
bool IsIntReply(const HostBuffer& reply);
bool IsTextReply(const HostBuffer& reply);
bool IsWords16Reply(const HostBuffer& reply);
bool IsWords32Reply(const HostBuffer& reply);
bool IsRecord8Reply(const HostBuffer& reply);

// Readers of replies that passed their check; values are copied out, nothing points into the reply.
int32_t ReplyInt(const HostBuffer& reply);
std::string ReplyText(const HostBuffer& reply);
// Splits a text-list reply at every zero byte; two zeros in a row give an empty entry.
std::vector<std::string> ReplyTextList(const HostBuffer& reply);
std::vector<uint16_t> ReplyWords16(const HostBuffer& reply);
std::vector<uint32_t> ReplyWords32(const HostBuffer& reply);
// Little-endian 32-bit word at byte offset (the caller checked the size).
int32_t ReplyWordAt(const HostBuffer& reply, std::size_t offset);
