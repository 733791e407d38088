#pragma once

namespace velmo {

/// Makes the memory of large blocks go back to the system as soon as they are freed, and gives back what the heap
/// holds free when it is called. Call it once, before the program allocates much; called later, it has the same
/// effect from then on.
///
/// The C library otherwise raises its threshold for mapping a block on its own each time such a block is freed,
/// so that the next pictures, meshes and frames of that size come from the heap instead. What a visit frees there
/// mostly stays with the process, in holes that the next visit's blocks do not quite fit, and a long run keeps
/// growing for it. A block that fits a hole left before the call is still taken from there.
void ReturnLargeBlocksWhenFreed();

} // namespace velmo
