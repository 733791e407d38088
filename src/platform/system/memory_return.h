#pragma once

namespace velmo {

/// Makes the memory of large blocks go back to the system as soon as they are freed. Call it once, before the
/// program allocates much.
///
/// The C library otherwise raises its threshold for mapping a block on its own each time such a block is freed,
/// so that the next pictures, meshes and frames of that size come from the heap instead. What a visit frees there
/// mostly stays with the process, in holes that the next visit's blocks do not quite fit, and a long run keeps
/// growing for it.
void ReturnLargeBlocksWhenFreed();

} // namespace velmo
