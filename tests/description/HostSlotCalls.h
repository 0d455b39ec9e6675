// Calls of a kernel-object record's table of virtual operations made as the host makes them: from
// C, through the table's address in the record's first word, with plain function pointers of the
// host's calling convention. A node is the address of a property tree.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void HostCallDestroy(void* record, unsigned flags); // slot 0
void HostCallReset(void* record); // slot 1
void HostCallWrite(const void* record, void* node); // slot 2
int HostCallRead(void* record, const void* node, int kernelForm); // slot 3; the bool result as 0 or 1
int HostCallIsUserObject(const void* record, const void* node); // slot 4
void HostCallAssignBase(void* record, const void* other); // slot 5
void HostCallAssign(void* record, const void* other); // slot 6

#ifdef __cplusplus
}
#endif
