#pragma once

namespace platform {

// Keeps freed heap memory for reuse from the start. The C library serves large blocks from fresh
// mappings and hands freed memory above the heap's top back to the system; it raises both limits
// by itself only as it sees large blocks freed (up to 32 MB and 64 MB). Until then, what a
// window's opening paid in fresh pages depended on which windows had been open before: a
// 10,000-line bag opened after a short one faulted in 13 MB afresh each time (3,400 page faults,
// about 4 ms). Here the limits start where the library would end: blocks up to 32 MB come from
// the heap, and up to 64 MB of free top is kept. Call once, first.
void KeepFreedHeap();

} // namespace platform
