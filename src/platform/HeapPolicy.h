#pragma once

namespace platform {

// Keeps freed heap memory for reuse up to a fixed amount. The C library hands freed memory above
// the heap's top back to the system and serves large blocks from fresh mappings; it raises both
// limits by itself as it sees large blocks freed, so how much a window's opening pays in fresh
// pages (3,400 page faults, about 4 ms, for a 10,000-line bag) depended on which windows had been
// open before. Fixed limits (blocks up to 8 MB from the heap, up to 16 MB of free top kept, within
// what the library would reach on its own) make the cost the same every time. Call once, first.
void KeepFreedHeap();

} // namespace platform
