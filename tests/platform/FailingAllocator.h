// This test program's allocator, which the platform library uses too: armed, it lets a number of
// allocations through and throws std::bad_alloc on the next one, once.
#pragma once

// Arms the allocator: the allocation after `allowed` others fails.
void FailAllocationAfter(int allowed);
// Disarms it; true when an armed failure was thrown meanwhile.
bool StopFailingAllocations();
