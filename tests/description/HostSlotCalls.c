#include "HostSlotCalls.h"

#include <stdbool.h>
#include <stddef.h>
#include <string.h>

/* The host's convention for the slots: `this` in ECX on 32-bit x86, else the first argument. */
#if defined(__i386__)
/* GCC warns that thiscall is meant for class methods, but applies it to the pointer all the same:
   the call puts the record's address in ECX. */
#pragma GCC diagnostic ignored "-Wattributes"
#define HOST_SLOT __attribute__((thiscall))
#else
#define HOST_SLOT
#endif

typedef void(HOST_SLOT* DestroySlot)(void* self, unsigned flags);
typedef void(HOST_SLOT* ResetSlot)(void* self);
typedef void(HOST_SLOT* WriteSlot)(const void* self, void* node);
typedef bool(HOST_SLOT* ReadSlot)(void* self, const void* node, bool kernelForm);
typedef bool(HOST_SLOT* IsUserObjectSlot)(const void* self, const void* node);
typedef void(HOST_SLOT* AssignSlot)(void* self, const void* other);

/* The address in slot N of the table whose address is the record's first word. */
static void* Slot(const void* record, size_t slot)
{
    void* const* table = NULL;
    memcpy(&table, record, sizeof table);
    return table[slot];
}

void HostCallDestroy(void* record, unsigned flags)
{
    DestroySlot call;
    void* slot = Slot(record, 0);
    memcpy(&call, &slot, sizeof call);
    call(record, flags);
}

void HostCallReset(void* record)
{
    ResetSlot call;
    void* slot = Slot(record, 1);
    memcpy(&call, &slot, sizeof call);
    call(record);
}

void HostCallWrite(const void* record, void* node)
{
    WriteSlot call;
    void* slot = Slot(record, 2);
    memcpy(&call, &slot, sizeof call);
    call(record, node);
}

int HostCallRead(void* record, const void* node, int kernelForm)
{
    ReadSlot call;
    void* slot = Slot(record, 3);
    memcpy(&call, &slot, sizeof call);
    return call(record, node, kernelForm != 0);
}

int HostCallIsUserObject(const void* record, const void* node)
{
    IsUserObjectSlot call;
    void* slot = Slot(record, 4);
    memcpy(&call, &slot, sizeof call);
    return call(record, node);
}

void HostCallAssignBase(void* record, const void* other)
{
    AssignSlot call;
    void* slot = Slot(record, 5);
    memcpy(&call, &slot, sizeof call);
    call(record, other);
}

void HostCallAssign(void* record, const void* other)
{
    AssignSlot call;
    void* slot = Slot(record, 6);
    memcpy(&call, &slot, sizeof call);
    call(record, other);
}
